#pragma once

#include "main/fms/FMSConnection.h"
#include "main/game/control/GameInfoBetStatus.h"
#include "main/game/control/GameStatusMessage.h"
#include "main/game/control/bet/BetControlPanel.h"
#include "main/game/control/bet/BetPlace.h"
#include "main/game/control/chip/ChipPanel.h"
#include "main/manage/ManageResource.h"
#include "main/panel/Message.h"

#include <deque>

namespace orvane::game::control {

/// Everything between a stack of chips and the server: Confirm, Rebet and Clear, the answers, the error
/// replies and the confirmed amounts. A table screen tells it when windows open and close.
class BettingDesk {
public:
    using PlaceBet = void (fms::FMSConnection::*)(const QString& codes, const QString& amounts);

    /// Where the games differ.
    struct Rules {
        PlaceBet placeBet;
        /// The status text for an accepted bet.
        QString acceptedKey = "BetSuccess";
        /// Refusals go to the alert box instead of the status line.
        bool alertsRefusals = false;
        bool answersErrorReplies = true;
        /// The status text for confirmed amounts without a record, if any.
        QString noBetKey;
        /// Confirmed amounts are announced when one of them reaches this.
        double leastAnnounced = 0.01;
        /// Confirmed amounts take the place of whatever is pending.
        bool listDropsPending = false;
    };

    struct Panels {
        BetPlace& surface;
        ChipPanel& chips;
        BetControlPanel& bar;
        GameInfoBetStatus& amounts;
        GameStatusMessage& status;
        panel::Message& alert;
    };

    /// It listens to the link and the panels for as long as `scope` lasts.
    BettingDesk(const platform::Scope& scope, manage::ManageResource& resource, Panels panels, Rules rules);
    Q_DISABLE_COPY_MOVE(BettingDesk)

    /// Adds spots with an order of their own and a window of their own, in which Confirm sends only
    /// them. They have no minimum and no Rebet, and `onSent` takes the place of disabling the bar.
    void addSideBets(GameChipContainer& stacks, PlaceBet placeBet, std::function<void()> onSent);

    /// A round begins: the stacks are emptied and the main spots take chips.
    void openWindow();
    /// Shows the chips and the bar for the side bets, without the main spots.
    void openSideWindow();
    /// What was not confirmed is dropped; an order that is out stays in view until its answer.
    void closeWindow();
    void askConfirmedAmounts();

    /// Whether the main spots take chips.
    bool isWindowOpen() const { return panels.surface.buttons().isVisible(); }
    bool isSideWindowOpen() const { return inSideWindow; }
    bool takesBets() const { return isWindowOpen() || inSideWindow; }
    /// Whether the server has answered an order since the window opened.
    bool wasAnswered() const { return answeredInWindow; }
    /// The round's result ends the orders that were never answered: the spots then show what the server
    /// listed.
    void noteGameResult();
    void noteMemberResult() { isGameResult = true; }

    /// Lets winnings and lost stakes fly. A list that comes when the next window is open already is dropped:
    /// it would carry off the stacks of the new round.
    void viewWinLose(const QString& json);

    /// Keeps the round's confirmed amounts for the next Rebet.
    void saveForRebet() { saveBet = betAmt; }
    /// The end of a round: empties the board.
    void resetRound();

private:
    struct SideBets {
        GameChipContainer* stacks;
        PlaceBet placeBet;
        std::function<void()> onSent;
    };

    void watch(const GameChipContainer& stacks);
    void onCommand(BetCommand command);
    void confirm();
    void confirmSideBets();
    void send(GameChipContainer& stacks, PlaceBet placeBet);
    void refuse(const QString& key);
    void showAlert(const QString& key);
    void onAnswer(const QString& key);
    void onErrorReply(const QString& reply);
    /// Answers come in the order of the calls, so one is for the oldest order that is out. Its stacks let
    /// that order and what was laid on them since go; the other stacks keep theirs.
    void settleOldestOrder();
    /// Whether an order of these stacks waits for its answer.
    bool isOut(const GameChipContainer& stacks) const;
    void onConfirmedAmounts(const QString& json);
    void announce(const BetAmtList& list);
    /// Takes back what the open window's spots hold beyond what was sent.
    void takeBack();
    void dropUnsent();
    void showControls(bool visible);
    void showBetAmount();
    void showStatus(const QString& key);
    GameChipContainer& mainStacks() const { return panels.surface.stacks(); }
    GameChipContainer& windowStacks() const;
    std::vector<GameChipContainer*> allStacks() const;

    const platform::Scope& scope;
    manage::ManageResource& resource;
    fms::FMSConnection& link;
    Panels panels;
    Rules rules;
    std::optional<SideBets> sideBets;

    std::optional<BetAmtList> betAmt;
    std::optional<BetAmtList> saveBet;
    /// The stacks of each order that waits for its answer, oldest first. Answers come in the order of the
    /// calls.
    std::deque<GameChipContainer*> ordersOut;
    bool inSideWindow = false;
    bool answeredInWindow = false;
    /// An order has gone out since the round's betting window opened, and the round's result has not come:
    /// until then, every answer is the round's own, in the insurance window too.
    bool sentInRound = false;
    bool isGameResult = false;
    /// The last Confirm came to nothing, so standing bets must not be announced as its success.
    bool refused = false;
};

} // namespace orvane::game::control
