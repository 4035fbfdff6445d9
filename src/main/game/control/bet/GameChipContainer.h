#pragma once

#include "main/game/control/Kit.h"
#include "main/game/control/bet/Bets.h"
#include "main/game/control/chip/ChipContainer.h"
#include "platform/display/Tween.h"

#include <deque>
#include <list>

namespace orvane::game::control {

/// The stacks of a bet surface. They are the only record of the pending bet: `order` reads it off them,
/// so what is sent cannot differ from what is shown.
///
/// Its art has a placeholder for each spot, named by its type and as large as a chip, and, where bets are
/// paid out, the point `dealer` that winnings come from and lost stakes go to. A placeholder's `room`, where
/// the art gives one, is how far its stack may rise (see `ChipContainer::room`); winnings keep to it too.
class GameChipContainer : public Clip {
    Q_OBJECT

public:
    /// `spots` in the order in which a bet order lists them. Without `mapBetCode` the bet codes serve.
    GameChipContainer(QQuickItem& art, SoundManager& sounds, const std::vector<Spot>& spots,
                      std::vector<WinCode> mapBetCode = {});

    /// One tap on a spot. What is added to its confirmed amount stays within its limit for `maxBet`.
    void viewBetChip(const QString& type, double maxBet, double chipValue);
    /// How Rebet writes a saved amount into the order: as the server wrote it ("100.00"), or as a tap
    /// would ("100").
    enum class RebetAmounts { AsSaved, Plain };
    void setRebetAmounts(RebetAmounts form) { rebetAmounts = form; }
    /// Makes the amounts of an earlier round the pending ones of their spots.
    void rebet(const BetAmtList& saved);
    /// Drops what is pending; confirmed stacks stay.
    void clearBet();
    /// Drops what is pending but an order that is out.
    void clearUnsent();
    /// Fits the stacks under `row`, a row of panels across the table: a stack below it ends beneath it, and
    /// one that stands in the row, on a spot between its panels, ends at the row's top.
    void fitUnder(const QQuickItem& row);
    /// Empties every spot, forgets the confirmed amounts and takes back what has flown.
    void newBet();
    void setBetAmt(const BetAmtList& list);
    void getWinLoseAmt(const std::vector<WinLose>& list);

    /// What is laid and not sent, as it will be sent.
    BetOrder order() const;
    /// The order goes out: its stacks stay in view, but are not offered by `order` again. Until the answer,
    /// a list of confirmed amounts may or may not hold it already, so each spot of the order then shows the
    /// larger of its confirmed amount and what it showed when the order went out.
    void markSent();
    /// The answer to the oldest order that is out has come: its stakes and what was laid since leave the
    /// stacks, and any later order stays in view.
    void settleOldestOrder();
    /// What the stacks show, in two parts: the confirmed amounts, and what they show beyond them.
    double confirmedTotal() const;
    double pendingTotal() const;
    /// What is laid on the spot of this type and not sent.
    double unsentOn(const QString& type) const;

    /// Nothing until the round's first list has come.
    const std::optional<BetAmtList>& confirmed() const { return betAmtArray; }

signals:
    /// The pending amounts have changed.
    void eBetValue();
    void eOverMaxBet(const QString& key);

protected:
    struct Row {
        Spot spot;
        ChipContainer* stack;
        /// The pending amount as it will be sent.
        QString betAmount;
        /// While orders are out: what the spot showed when the latest of them on it went out, less the
        /// stakes of those settled since; and what was added since the latest went out.
        double shownWhenSent = 0;
        double addedSinceSent = 0;
    };

    virtual double limitOf(const Spot& spot, double maxBet) const { return spot.limit(maxBet); }
    /// A tap would pass the limit. Unless overridden, the pending amount becomes the limit, if that is more.
    virtual void onOverLimit(Row& row, double limit);

private:
    bool isSent() const { return !ordersOut.empty(); }
    /// What is laid on the row and not sent.
    double unsent(const Row& row) const;
    void setPending(Row& row, const QString& amount);
    /// What the spot shows of the orders that are out, beyond `confirmed`.
    static double inFlight(const Row& row, double confirmed);
    void payOut(const ChipContainer& spot, double amount);
    void sweep(ChipContainer& spot);
    void endFlights();

    SoundManager& sounds;
    std::vector<Row> betConfirmArray;
    std::vector<WinCode> mapBetCode;
    std::optional<BetAmtList> betAmtArray;
    /// The orders that wait for their answers, oldest first, each as its stake on every row.
    std::deque<std::vector<double>> ordersOut;
    RebetAmounts rebetAmounts = RebetAmounts::AsSaved;
    std::vector<std::unique_ptr<ChipContainer>> winnings;
    std::list<platform::Tween> flights;
};

} // namespace orvane::game::control
