#include "tables/Games.h"

#include <QRandomGenerator>

namespace orvane::test {
namespace {

using Amounts = QMap<QString, double>;
using game::control::ChipContainer;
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
        sentInWindow = false;
        offered.reset();
        expectNothingPending();
    }

    /// Ends the window if it is still open, and with it every order that was not answered.
    void showResult() {
        send("showGameResult", {game.resultText});
        out.clear();
        sentInWindow = false;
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

    /// An answer settles the oldest order that is out, and leaves all else as it was. Once an order has gone
    /// out in its window, it says what it says. An error reply of another call is no answer.
    void answer() {
        const Amounts mainBefore = pending(false);
        const Amounts insuranceBefore = pending(true);
        const Amounts mainInFlightBefore = pending(false, true);
        const Amounts insuranceInFlightBefore = pending(true, true);
        const QString statusBefore = statusLine();
        if (random.bounded(5) == 0) {
            send("setAskRoute", {"3BetStop"});
            EXPECT_EQ(alertText(), game.code == "RO" ? "3BetStop" : shown("BetStop"));
            EXPECT_EQ(pending(false), mainBefore);
            EXPECT_EQ(pending(true), insuranceBefore);
            EXPECT_EQ(pending(false, true), mainInFlightBefore);
            EXPECT_EQ(pending(true, true), insuranceInFlightBefore);
            return;
        }
        const QString reply = QStringList{"0", "0", "3OverCredit"}.at(random.bounded(3));
        send("setPlaceBet", {reply});
        expectShownAnswer(reply, statusBefore);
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

    void expectShownAnswer(const QString& reply, const QString& statusBefore) {
        if (!sentInWindow) {
            EXPECT_EQ(statusLine(), statusBefore) << "a stray answer";
            EXPECT_EQ(alertText(), "");
        } else if (reply == "0") {
            EXPECT_EQ(statusLine(), status(game.acceptedKey));
        } else if (game.code == "RO") {
            EXPECT_EQ(alertText(), shown(reply.mid(1)));
        } else {
            EXPECT_EQ(statusLine(), status(reply.mid(1)));
        }
    }

    void listAmounts() {
        for (const Game::Spot& spot : game.spots)
            listed[spot.type] = 30 * random.bounded(4);
        confirmAmounts(game.amountsReply(listed));
    }

    void offerOrCloseInsurance() {
        if (game.code != "BI")
            return;
        if (random.bounded(4) == 0) {
            send("stopBetInsurance", {"0"});
            offered.reset();
        } else {
            offered = random.bounded(2) == 0 ? Offer{"PI", "Player", 1.5} : Offer{"BI", "Banker", 2};
            send("startBetInsurance", {offered->code + '&' + QString::number(offered->odd), 10});
            // A main order that is still out belongs to the new window too.
            sentInWindow = !out.empty();
        }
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
        if (expected.isEmpty())
            return;
        if (insurance)
            expectWithinTheOffer(expected);
        out.push_back({insurance, shownOn(expected)});
        sentInWindow = true;
        ++ordersSent;
    }

    /// Insurance goes out only on the side on offer, and up to the confirmed bet on it over the odd.
    void expectWithinTheOffer(const Amounts& insurance) {
        ASSERT_TRUE(offered.has_value());
        EXPECT_EQ(insurance.keys(), QStringList{offered->code});
        EXPECT_LE(insurance.value(offered->code), roundToCents(listed.value(offered->side) / offered->odd));
    }

    /// By bet code, what the stacks show beyond the confirmed amounts, and is not part of an order that is
    /// out (or is, with `sent`): that stays in view until its answer.
    Amounts pending(bool insurance, bool sent = false) {
        Amounts amounts;
        for (const Game::Spot& spot : game.spots) {
            const auto& shownStack = named<ChipContainer>(spot.type);
            const double beyond = roundToCents(shownStack.betTotal() - shownStack.betConfirm());
            if (beyond != 0 && spot.type.startsWith("Ins") == insurance && isOut(insurance) == sent)
                amounts[spot.betCode] = beyond;
        }
        return amounts;
    }

    bool isOut(bool insurance) const {
        return std::ranges::find(out, insurance, &Order::insurance) != out.end();
    }

    /// An order that is out shows on its own spots what they showed when it went out, or what has been
    /// confirmed since.
    void expectOnlyWhatWasSentInFlight() {
        for (const Game::Spot& spot : game.spots) {
            const auto& shownStack = named<ChipContainer>(spot.type);
            const bool insurance = spot.type.startsWith("Ins");
            if (!isOut(insurance) || shownStack.betTotal() == shownStack.betConfirm())
                continue;
            const auto order = std::ranges::find(out, insurance, &Order::insurance);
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
    struct Offer {
        QString code;
        QString side;
        double odd;
    };

    const Game& game = GetParam();
    QRandomGenerator random{20'261'226};
    Amounts listed;
    /// The orders that wait for their answers, oldest first, from what was sent and answered.
    std::deque<Order> out;
    /// Since the window opened, and until the result.
    bool sentInWindow = false;
    std::optional<Offer> offered;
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
    }
    EXPECT_GT(ordersSent, 20);
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(games), testing::PrintToStringParamName());

} // namespace
} // namespace orvane::test
