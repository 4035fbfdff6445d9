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
            return expectNothingLaid();
        case 2:
            return advance(Millis(random.bounded(4000)));
        case 3:
            return showResult();
        case 4:
            return answer();
        case 5:
            // It fails another call, such as an ask.
            return random.bounded(2) == 0 ? errorReply() : answer();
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
        sentInRound = false;
        offered.reset();
        expectNothingLaid();
    }

    /// Ends the window if it is still open, and with it every order that was not answered.
    void showResult() {
        send("showGameResult", {game.resultText});
        out.clear();
        sentInRound = false;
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
    /// out in its round, it says what it says. An error reply of another call is no answer.
    void answer() {
        const Amounts mainBefore = laid(false);
        const Amounts insuranceBefore = laid(true);
        const QString statusBefore = statusLine();
        const QString reply = QStringList{"0", "0", "3OverCredit"}.at(random.bounded(3));
        send("setPlaceBet", {reply});
        expectShownAnswer(reply, statusBefore);
        if (out.empty()) {
            EXPECT_EQ(laid(false), mainBefore);
            EXPECT_EQ(laid(true), insuranceBefore);
            return;
        }
        const Order settled = out.front();
        out.pop_front();
        // What the later orders show on a spot included the settled stake.
        for (Order& later : out) {
            for (const auto& [code, stake] : settled.sent.asKeyValueRange()) {
                if (later.insurance == settled.insurance && later.shownWhenSent.contains(code))
                    later.shownWhenSent[code] =
                        std::max(roundToCents(later.shownWhenSent[code] - stake), 0.0);
            }
        }
        EXPECT_TRUE(laid(settled.insurance).isEmpty());
        EXPECT_EQ(laid(!settled.insurance), settled.insurance ? mainBefore : insuranceBefore);
    }

    /// It changes nothing on the board, and while a main order is out, the bar stays as Confirm left it.
    void errorReply() {
        const Amounts before = board();
        const bool barBefore = barEnabled();
        send("setAskRoute", {"3BetStop"});
        if (game.code == "RO") {
            EXPECT_EQ(alertText(), "3BetStop");
            EXPECT_EQ(barEnabled(), barBefore);
        } else {
            EXPECT_EQ(alertText(), shown("BetStop"));
            EXPECT_EQ(barEnabled(), isOut(false) ? barBefore : true);
        }
        EXPECT_EQ(board(), before);
    }

    void expectShownAnswer(const QString& reply, const QString& statusBefore) {
        if (!sentInRound) {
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
        }
        expectNothingLaid();
    }

    /// What the board shows beyond the orders that are out is what Confirm sends. Insurance is an order of
    /// its own, and goes out only when no main bet is laid. While a main order is out in the betting
    /// window, the bar is locked.
    void confirm() {
        if (!takesBets())
            return;
        const bool barTakesIt = item("btnConfirm").isEnabled();
        if (isOut(false) && mainSpotsTakeChips()) {
            EXPECT_FALSE(barTakesIt) << "a main order is out";
        }
        Amounts expected = laid(false);
        const bool reachesMinimum =
            std::ranges::all_of(expected, [](double amount) { return amount >= minimum; });
        const bool insurance = expected.isEmpty();
        if (insurance)
            expected = laid(true);
        if (!barTakesIt || !reachesMinimum)
            expected.clear();

        tap("btnConfirm");
        ASSERT_EQ(takeSent(), expected);
        if (expected.isEmpty())
            return;
        if (insurance)
            expectWithinTheOffer(expected);
        out.push_back({insurance, expected, shownOn(expected)});
        sentInRound = true;
        ++ordersSent;
    }

    /// Whether Confirm takes a tap, shown or not: the bar keeps its state while hidden.
    bool barEnabled() {
        const auto* confirm = stage.root().findChild<QQuickItem*>("btnConfirm");
        return confirm && confirm->isEnabled();
    }

    bool mainSpotsTakeChips() {
        return std::ranges::any_of(visibleBelow<platform::Button>(stage.root()), [this](const auto* button) {
            return std::ranges::any_of(game.spots, [&](const Game::Spot& spot) {
                return !isInsurance(spot) && spot.type == button->objectName();
            });
        });
    }

    /// Insurance goes out only on the side on offer, and up to the confirmed bet on it over the odd.
    void expectWithinTheOffer(const Amounts& insurance) {
        ASSERT_TRUE(offered.has_value());
        EXPECT_EQ(insurance.keys(), QStringList{offered->code});
        EXPECT_LE(insurance.value(offered->code), roundToCents(listed.value(offered->side) / offered->odd));
    }

    static bool isInsurance(const Game::Spot& spot) { return spot.type.startsWith("Ins"); }

    /// By bet code, what the stacks show.
    Amounts board() {
        Amounts amounts;
        for (const Game::Spot& spot : game.spots)
            amounts[spot.betCode] = named<ChipContainer>(spot.type).betTotal();
        return amounts;
    }

    /// By bet code, what the player has laid and not sent: what a spot shows beyond its confirmed amount
    /// and beyond what it showed when the latest order that is out on it went out, which stays in view
    /// until the answer.
    Amounts laid(bool insurance) {
        Amounts amounts;
        for (const Game::Spot& spot : game.spots) {
            if (isInsurance(spot) != insurance)
                continue;
            const auto& shownStack = named<ChipContainer>(spot.type);
            const double beyond =
                roundToCents(shownStack.betTotal() - std::max(shownStack.betConfirm(), inView(spot.betCode)));
            if (beyond != 0)
                amounts[spot.betCode] = beyond;
        }
        return amounts;
    }

    /// What the orders that are out keep in view on a spot.
    double inView(const QString& code) const {
        double shown = 0;
        for (const Order& order : out)
            shown = order.shownWhenSent.value(code, shown);
        return shown;
    }

    bool isOut(bool insurance) const {
        return std::ranges::find(out, insurance, &Order::insurance) != out.end();
    }

    /// Each spot shows at least what the orders that are out stake on it.
    void expectOrdersOutInView() {
        for (const Game::Spot& spot : game.spots) {
            double staked = 0;
            for (const Order& order : out)
                staked += order.sent.value(spot.betCode);
            EXPECT_GE(named<ChipContainer>(spot.type).betTotal(), roundToCents(staked))
                << spot.type.toStdString();
        }
    }

    /// With nothing laid, a spot shows no more than the orders that are out keep in view, or what has been
    /// confirmed since.
    void expectOnlyWhatWasSentInFlight() {
        for (const Game::Spot& spot : game.spots) {
            const auto& shownStack = named<ChipContainer>(spot.type);
            EXPECT_LE(shownStack.betTotal(), std::max(shownStack.betConfirm(), inView(spot.betCode)))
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

    void expectNothingLaid() {
        EXPECT_TRUE(laid(false).isEmpty());
        EXPECT_TRUE(laid(true).isEmpty());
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
        Amounts sent;
        /// By bet code, what the spots of the order showed as it went out, less the stakes of the orders
        /// before it that have been settled since.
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
    /// Since the round's betting window opened, and until its result.
    bool sentInRound = false;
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
        expectOrdersOutInView();
        ASSERT_TRUE(takeSent().isEmpty()) << "an order without a Confirm";
    }
    EXPECT_GT(ordersSent, 20);
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(games), testing::PrintToStringParamName());

} // namespace
} // namespace orvane::test
