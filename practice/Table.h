#pragma once

#include "platform/time/Timer.h"
#include "practice/Player.h"
#include "practice/Timing.h"
#include "practice/rules/Baccarat.h"
#include "practice/rules/Dealer.h"

#include <QMap>

namespace orvane::practice {

enum class Phase { Shaking, Betting, Dealing, Insurance, Result };

/// Amounts by bet code.
using Stakes = QMap<QString, Money>;

struct BetOrder {
    int shoe = 0;
    int deal = 0;
    Stakes stakes;
};

enum class Verdict { Accepted, WindowClosed, Malformed, UnderLimit, OverLimit, OverCredit };

/// One table of any game. It plays round after round on the clock, whether or not anybody is connected.
class Table : public QObject {
    Q_OBJECT

public:
    /// A full bead plate, and never more cards than eight decks hold.
    static constexpr int roundsPerShoe = 66;

    struct Setup {
        int id;
        GameType type;
        quint32 seed;
        int shoe;
        int roundsPlayed;
    };

    /// Betting is open from the start.
    Table(const Setup& setup, const Timing& timing, Player& player);

    const int id;
    const Game& game;
    QString name() const;

    Phase phase() const { return current; }
    /// Of the shake, or of the count-down of the betting or insurance window that is open.
    int secondsLeft() const;
    /// From a round's payout on, these are the numbers of the next.
    int shoe() const { return shoeNumber; }
    int deal() const { return int(played.size()) + 1; }
    /// The shoe's rounds, oldest first.
    const std::vector<Outcome>& history() const { return played; }

    /// The round's state, which stands until the next window opens.
    const Stakes& stakes() const { return round.stakes; }
    const Outcome& outcome() const { return round.outcome; }
    /// How far into the outcome the dealing has come.
    int slotsDealt() const { return round.slotsDealt; }
    const std::optional<baccarat::Insurance>& insurance() const { return round.insurance; }
    /// What each stake won or lost, by its win code. Empty before the result.
    Stakes gains() const;

    /// An order is taken whole or not at all.
    Verdict placeBet(const BetOrder& order);
    Verdict placeInsurance(const BetOrder& order);

    /// Fixes the next draws, which are made when betting closes: card codes (Baccarat: two for the Player,
    /// two for the Banker, then the third cards), the number, four coins (1 is red) or three faces.
    void rig(const QList<int>& values) { dealer.rig(values); }

signals:
    void shakeStarted();
    void shakeEnded();
    void bettingOpened();
    void stakesChanged();
    void bettingClosed();
    /// `slot` is the card's place in the outcome.
    void cardDealt(int slot);
    void insuranceOpened();
    void insuranceClosed();
    void resultShown();
    void paidOut();
    /// The history and the numbers have moved on, after a payout or a shuffle.
    void roadsChanged();
    void shuffled();

private:
    struct Round {
        Stakes stakes;
        Outcome outcome;
        int slotsDealt = 0;
        std::optional<baccarat::Insurance> insurance;
    };

    void after(Millis delay, void (Table::*next)());
    void beginRound();
    void endShake();
    void openBetting(Millis length);
    void closeBetting();
    void dealCard();
    void openInsurance();
    void closeInsurance();
    void showResult();
    void payOut();
    void shuffle();

    bool isOpenFor(const BetOrder& order, Phase window) const;
    Verdict accept(const Stakes& stakes);
    const Spot& spotOf(const QString& code) const;
    Money gainOf(const QString& code) const;

    const Timing timing;
    const Timing::Ending ending;
    Player& player;
    Dealer dealer;
    int shoeNumber;
    std::vector<Outcome> played;
    Round round;
    Phase current = Phase::Betting;
    platform::Timer step;
    Millis stepDue{0};
    /// Of the round's windows.
    Millis overrun{0};
};

} // namespace orvane::practice
