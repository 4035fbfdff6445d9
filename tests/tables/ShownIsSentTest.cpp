#include "tables/Games.h"

#include <QRandomGenerator>

namespace orvane::test {
namespace {

using Amounts = QMap<QString, double>;
using game::control::ChipContainer;
using game::control::GameChipContainer;
using game::control::roundToCents;

constexpr double minimum = 10;

/// A player and a server that both act at random, while the test compares the board with the wire.
class RandomPlay : public ScriptedTable, public testing::WithParamInterface<Game> {
protected:
    void step() {
        switch (random.bounded(24)) {
        case 0:
            startBetting(random.bounded(3, 20));
            listed.clear();
            return onNewWindow();
        case 1:
            stopBetting();
            expectOnlyWhatWasSentInFlight();
            return expectNothingPending();
        case 2:
            return advance(Millis(random.bounded(4000)));
        case 3:
            return showResult();
        case 4:
        case 5:
            return answer();
        case 6:
        case 7:
            return listAmounts();
        case 8:
            return offerOrCloseInsurance();
        case 9:
            return tapIfShown(random.bounded(3) == 0 ? "btnClear" : "btnRebet");
        case 10:
            if (isShown("strip"))
                pickChip(QStringList{"5", "10", "20", "50"}.at(random.bounded(4)));
            return;
        case 11:
        case 12:
        case 13:
        case 14:
            return confirm();
        default:
            return tapAnySpot();
        }
    }

    void onNewWindow() {
        out.clear();
        expectNothingPending();
    }

    /// Ends the window if it is still open, and with it every order that was not answered.
    void showResult() {
        send("showGameResult", {game.resultText});
        out.clear();
        EXPECT_FALSE(takesBets());
        for (const Game::Spot& spot : game.spots) {
            const auto& shownStack = named<ChipContainer>(spot.type);
            EXPECT_EQ(shownStack.betTotal(), shownStack.betConfirm()) << spot.type.toStdString();
        }
    }

    void tapIfShown(const QString& name) {
        if (isShown(name))
            tap(name);
    }

    void tapAnySpot() {
        const QString spot = game.spots.at(random.bounded(int(game.spots.size()))).type;
        for (const platform::Button* button : visibleBelow<platform::Button>(stage.root())) {
            if (button->objectName() == spot)
                return tap(*button);
        }
    }

    /// An answer settles the oldest order that is out, and leaves all else as it was.
    void answer() {
        const Amounts mainBefore = pending(false);
        const Amounts insuranceBefore = pending(true);
        const QString reply = QStringList{"0", "0", "3OverCredit"}.at(random.bounded(3));
        if (game.code != "RO" && random.bounded(5) == 0)
            send("setAskRoute", {"3BetStop"});
        else
            send("setPlaceBet", {reply});
        if (out.empty()) {
            EXPECT_EQ(pending(false), mainBefore);
            EXPECT_EQ(pending(true), insuranceBefore);
            return;
        }
        const bool insurance = out.front().insurance;
        out.pop_front();
        EXPECT_TRUE(pending(insurance).isEmpty());
        EXPECT_EQ(pending(!insurance), insurance ? mainBefore : insuranceBefore);
    }

    void listAmounts() {
        for (const Game::Spot& spot : game.spots)
            listed[spot.type] = 30 * random.bounded(4);
        confirmAmounts(game.amountsReply(listed));
    }

    void offerOrCloseInsurance() {
        if (game.code != "BI")
            return;
        if (random.bounded(4) == 0)
            send("stopBetInsurance", {"0"});
        else
            send("startBetInsurance", {random.bounded(2) == 0 ? "PI&1.5" : "BI&2", 10});
        expectNothingPending();
    }

    void confirm() {
        if (!takesBets())
            return;
        // Insurance is an order of its own, and goes out only when no main bet is on the board. While the
        // main order is out, the bar is locked.
        Amounts expected = pending(false);
        const bool reachesMinimum =
            std::ranges::all_of(expected, [](double amount) { return amount >= minimum; });
        const bool insurance = expected.isEmpty();
        if (insurance)
            expected = pending(true);
        if (!item("btnConfirm").isEnabled() || !reachesMinimum)
            expected.clear();

        tap("btnConfirm");
        ASSERT_EQ(takeSent(), expected);
        if (!expected.isEmpty())
            out.push_back({insurance, shownOn(expected)});
        ordersSent += expected.isEmpty() ? 0 : 1;
    }

    /// By bet code, what the stacks show beyond the confirmed amounts, and is not part of an order that is
    /// out: that stays in view until its answer.
    Amounts pending(bool insurance, bool sent = false) {
        Amounts amounts;
        for (const Game::Spot& spot : game.spots) {
            const auto& shownStack = named<ChipContainer>(spot.type);
            const double beyond = roundToCents(shownStack.betTotal() - shownStack.betConfirm());
            if (beyond != 0 && spot.type.startsWith("Ins") == insurance &&
                holderOf(shownStack).awaitsAnswer() == sent)
                amounts[spot.betCode] = beyond;
        }
        return amounts;
    }

    static const GameChipContainer& holderOf(const ChipContainer& stack) {
        for (const QQuickItem* above = stack.parentItem(); above; above = above->parentItem()) {
            if (const auto* holder = dynamic_cast<const GameChipContainer*>(above))
                return *holder;
        }
        throw std::runtime_error("A stack outside a chip container");
    }

    /// An order that is out shows on its own spots what they showed when it went out, or what has been
    /// confirmed since.
    void expectOnlyWhatWasSentInFlight() {
        for (const Game::Spot& spot : game.spots) {
            const auto& shownStack = named<ChipContainer>(spot.type);
            if (!holderOf(shownStack).awaitsAnswer() || shownStack.betTotal() == shownStack.betConfirm())
                continue;
            const auto order = std::ranges::find(out, spot.type.startsWith("Ins"), &Order::insurance);
            ASSERT_NE(order, out.end()) << spot.type.toStdString();
            EXPECT_TRUE(order->shownWhenSent.contains(spot.betCode)) << spot.type.toStdString();
            EXPECT_LE(shownStack.betTotal(),
                      std::max(shownStack.betConfirm(), order->shownWhenSent.value(spot.betCode)))
                << spot.type.toStdString();
        }
    }

    /// By bet code, what the spots of an order show as it goes out.
    Amounts shownOn(const Amounts& sent) {
        Amounts shown;
        for (const Game::Spot& spot : game.spots) {
            if (sent.contains(spot.betCode))
                shown[spot.betCode] = named<ChipContainer>(spot.type).betTotal();
        }
        return shown;
    }

    Amounts takeSent() {
        const QStringList sent = orders();
        server.table().takeCalls();
        EXPECT_LE(sent.size(), 1);
        const QStringList codes = sent.value(0).section(' ', 0, 0).split(',', Qt::SkipEmptyParts);
        Amounts amounts;
        for (int i = 0; i < codes.size(); ++i)
            amounts[codes[i]] = sent[0].section(' ', 1).section(',', i, i).toDouble();
        return amounts;
    }

    void expectNothingPending() {
        EXPECT_TRUE(pending(false).isEmpty());
        EXPECT_TRUE(pending(true).isEmpty());
    }

    void expectHonestStacks() {
        for (const Game::Spot& spot : game.spots) {
            const auto& shownStack = named<ChipContainer>(spot.type);
            ASSERT_NEAR(stack(spot.type), shownStack.betTotal(), 0.0999);
            // A reset empties the board without a word from the server.
            ASSERT_THAT(shownStack.betConfirm(), testing::AnyOf(0, listed.value(spot.type)));
        }
    }

    struct Order {
        bool insurance;
        Amounts shownWhenSent;
    };

    const Game& game = GetParam();
    QRandomGenerator random{20'261'226};
    Amounts listed;
    /// The orders that wait for their answers, oldest first.
    std::deque<Order> out;
    int ordersSent = 0;
};

TEST_P(RandomPlay, WhatIsShownIsWhatIsSent) {
    join(game.code, "10", "200");
    send("setUserMinMax", {"10_200"});
    for (int turn = 0; turn < 2500 && !HasFailure(); ++turn) {
        SCOPED_TRACE(turn);
        step();
        if (isShown("tfMsg"))
            closeAlert();
        expectHonestStacks();
        ASSERT_TRUE(takeSent().isEmpty()) << "an order without a Confirm";
        // The end of a round empties the board without a word from the server, and takes its orders along.
        if (std::ranges::none_of(game.spots, [this](const Game::Spot& spot) {
                return holderOf(named<ChipContainer>(spot.type)).awaitsAnswer();
            }))
            out.clear();
    }
    EXPECT_GT(ordersSent, 20);
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(games), testing::PrintToStringParamName());

} // namespace
} // namespace orvane::test
