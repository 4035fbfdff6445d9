#include "tables/Games.h"

namespace orvane::test {
namespace {

/// A server answers late, lists confirmed amounts whenever it is asked, and stops betting when it will. What
/// the player sees must not depend on the order in which its messages come.
class ServerOrder : public ScriptedTable, public testing::WithParamInterface<Game> {
protected:
    ServerOrder() {
        join(game.code);
        send("setUserMinMax", {"10_1000"});
    }

    /// 100 on the first spot, confirmed.
    void sendHundred() {
        startBetting();
        tapSpot(spot.type, 10);
        tap("btnConfirm");
        ASSERT_EQ(orders().size(), 1);
    }

    void listAmounts(double onSpot) { confirmAmounts(game.amountsReply({{spot.type, onSpot}})); }
    void answer(const QString& reply = "0") { send("setPlaceBet", {reply}); }
    /// A bet answer's outcome: the table's accepted text, or the text of the refusal, which Roulette alerts.
    void expectShown(const QString& reply) {
        const QString key = reply.mid(1);
        if (reply == "0") {
            EXPECT_EQ(statusLine(), status(game.acceptedKey));
        } else if (game.code != "RO") {
            EXPECT_EQ(statusLine(), status(key));
        } else {
            EXPECT_EQ(alertText(), shown(key));
            EXPECT_EQ(statusLine(), "");
        }
    }
    void showResult() { send("showGameResult", {game.resultText}); }
    /// The order's own answer, and the list that a server sends after it.
    void answerAndList(const QString& reply) {
        answer(reply);
        expectShown(reply);
        const double listed = reply == "0" ? 100 : 0;
        listAmounts(listed);
        expectStaked(listed);
        // The list announces an accepted bet, and never a refused one.
        EXPECT_EQ(statusLine() == status(game.acceptedKey), listed > 0);
    }
    void finishRound() {
        if (isShown("tfMsg"))
            closeAlert();
        showResult();
        advance(30s);
        server.table().takeCalls();
    }
    void expectStaked(double amount) {
        EXPECT_EQ(stack(spot.type), amount);
        EXPECT_EQ(betAmount(), QString::number(amount));
    }

    const Game& game = GetParam();
    const Game::Spot& spot = game.spots.first();
};

TEST_P(ServerOrder, ABetInFlightIsCountedOnceAndOutlastsTheStop) {
    enum class Step { ListWithIt, ListWithoutIt, Stop, Answer };
    const struct {
        const char* order;
        std::vector<Step> steps;
    } cases[] = {
        {"a list that holds it, then the answer", {Step::ListWithIt, Step::Answer, Step::ListWithIt}},
        {"a list that lacks it, then the answer", {Step::ListWithoutIt, Step::Answer, Step::ListWithIt}},
        {"the answer, then the list", {Step::Answer, Step::ListWithIt}},
        {"no answer at all", {Step::ListWithIt, Step::ListWithIt}},
        {"the stop, then the answer", {Step::Stop, Step::ListWithoutIt, Step::Answer, Step::ListWithIt}},
    };
    for (const auto& [order, steps] : cases) {
        SCOPED_TRACE(order);
        sendHundred();
        for (const Step step : steps) {
            if (step == Step::Answer) {
                answer();
                continue;
            }
            if (step == Step::Stop)
                stopBetting();
            else
                listAmounts(step == Step::ListWithIt ? 100 : 0);
            EXPECT_EQ(stack(spot.type), 100);
            EXPECT_EQ(betAmount(), "100");
        }
        server.table().takeCalls();
    }
}

TEST_P(ServerOrder, BettingEndsInTheStatusLineWhetherTheStopOrTheCountDownComesFirst) {
    // Roulette says so at every stop; the others keep the text of an answer that came in the window.
    const bool keepsAnswer = game.code != "RO";
    for (const bool answered : {false, true}) {
        for (const bool stopFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << "answered " << answered << ", stop first " << stopFirst);
            startBetting(5);
            if (answered) {
                tapSpot(spot.type);
                tap("btnConfirm");
                answer();
                ASSERT_NE(statusLine(), status("INFOStartBetting"));
            }
            const QString shownBefore = statusLine();
            if (stopFirst) {
                advance(5s);
                stopBetting();
                advance(2s);
            } else {
                advance(6s);
                stopBetting();
            }
            EXPECT_FALSE(takesBets());
            EXPECT_EQ(statusLine(), answered && keepsAnswer ? shownBefore : status("INFOStopBetting"));
        }
    }
}

TEST_P(ServerOrder, ABetWhoseAnswerNeverComesEndsWithItsRound) {
    enum class Step { ListWithIt, ListWithoutIt, Answer, Result, NextRound };
    const struct {
        const char* order;
        /// Each with what the spot shows after it.
        std::vector<std::pair<Step, double>> steps;
    } cases[] = {
        {"never answered",
         {{Step::ListWithoutIt, 100}, {Step::Result, 0}, {Step::ListWithoutIt, 0}, {Step::Answer, 0}}},
        {"answered before the result",
         {{Step::ListWithoutIt, 100}, {Step::Answer, 0}, {Step::ListWithIt, 100}, {Step::Result, 100}}},
        {"answered after the result", {{Step::Result, 0}, {Step::Answer, 0}, {Step::ListWithIt, 100}}},
        {"never answered, and the next round starts", {{Step::ListWithoutIt, 100}, {Step::NextRound, 0}}},
    };
    for (const auto& [order, steps] : cases) {
        SCOPED_TRACE(order);
        sendHundred();
        stopBetting();
        for (const auto& [step, shown] : steps) {
            switch (step) {
            case Step::ListWithIt:
            case Step::ListWithoutIt:
                listAmounts(step == Step::ListWithIt ? 100 : 0);
                break;
            case Step::Answer:
                answer();
                break;
            case Step::Result:
                showResult();
                break;
            case Step::NextRound:
                startBetting();
                break;
            }
            expectStaked(shown);
        }
        advance(30s);
        server.table().takeCalls();
    }
}

TEST_P(ServerOrder, EachWindowEndsAsItsOwn) {
    const QString stopped = status("INFOStopBetting");

    // The server cancels the hand, and opens betting again without a result.
    sendHundred();
    answer();
    ASSERT_NE(statusLine(), stopped);
    startBetting();
    stopBetting();
    EXPECT_EQ(statusLine(), stopped) << "after a cancelled hand";
    server.table().takeCalls();

    // The answer comes past the round's result, once before and once after the next window opens.
    for (const bool beforeNextWindow : {true, false}) {
        SCOPED_TRACE(testing::Message() << "late answer before the next window " << beforeNextWindow);
        sendHundred();
        stopBetting();
        showResult();
        advance(30s);
        if (beforeNextWindow)
            answer();
        startBetting();
        if (!beforeNextWindow)
            answer();
        stopBetting();
        EXPECT_EQ(statusLine(), stopped);
        server.table().takeCalls();
    }

    // A result comes while the window is still open: its stop came late or was lost.
    startBetting();
    tapSpot(spot.type);
    showResult();
    EXPECT_FALSE(takesBets());
    EXPECT_THAT(visibleBelow<platform::Button>(stage.root()),
                testing::Not(testing::Contains(testing::Property(&QObject::objectName, spot.type))));
    EXPECT_EQ(stack(spot.type), 0);
    EXPECT_EQ(statusLine(), stopped);
    server.table().takeCalls();
    advance(30s);
    EXPECT_THAT(orders(), testing::IsEmpty());
}

TEST_P(ServerOrder, EveryAnswerShowsWhatItSays) {
    // Answers carry no round. The late answer of a cancelled hand's order is taken for the order of the
    // window that reopens, whose own answer then finds no order out.
    const std::pair<const char*, const char*> cases[] = {{"0", "3OverCredit"}, {"3OverCredit", "0"}};
    for (const auto& [stray, own] : cases) {
        SCOPED_TRACE(testing::Message() << "stray " << stray << ", own " << own);
        sendHundred();
        server.table().takeCalls();
        sendHundred();
        answer(stray);
        if (isShown("tfMsg"))
            closeAlert();
        answerAndList(own);
        // Roulette tells of every stop.
        if (game.code != "RO") {
            stopBetting();
            expectShown(own);
        }
        finishRound();
    }
}

TEST_P(ServerOrder, AnErrorReplyIsNoBetsAnswer) {
    // Error replies fail other calls, here an ask. Roulette alerts them as they come, and does no more.
    const QString alerted = game.code == "RO" ? "3BetStop" : shown("BetStop");
    for (const char* own : {"0", "3OverCredit"}) {
        SCOPED_TRACE(own);
        sendHundred();
        listAmounts(0);
        send("setAskRoute", {"3BetStop"});
        EXPECT_EQ(alertText(), alerted);
        closeAlert();
        listAmounts(0);
        expectStaked(100);
        answerAndList(own);
        finishRound();
    }
}

/// At the tables that answer the error replies of other calls; Roulette only alerts them.
class ErrorReply : public ServerOrder {};

std::vector<Game> answeringErrorReplies() {
    std::vector<Game> answering;
    std::ranges::copy_if(games, std::back_inserter(answering),
                         [](const Game& each) { return each.code != "RO"; });
    return answering;
}

TEST_P(ErrorReply, LeavesTheBarLockedWhileAnOrderIsOut) {
    // The last round's bet, smaller than the order that will be out, is what Rebet would lay.
    startBetting();
    listAmounts(30);
    finishRound();
    const Game::Spot& other = game.spots.at(1);

    sendHundred();
    server.table().takeCalls();
    send("setAskRoute", {"3BetStop"});
    closeAlert();
    EXPECT_FALSE(item("btnConfirm").isEnabled());
    tap("btnRebet");
    expectStaked(100);
    tapSpot(other.type);
    tap("btnConfirm");
    EXPECT_THAT(orders(), testing::IsEmpty());
    EXPECT_EQ(alertText(), "");

    answer();
    EXPECT_TRUE(item("btnConfirm").isEnabled());
    listAmounts(100);
    expectStaked(100);
    EXPECT_EQ(stack(other.type), 0) << "laid while the order was out, as at every answer";
}

TEST_P(ServerOrder, ARepeatedAnswerLeavesWhatThePlayerHasLaid) {
    sendHundred();
    answer();
    listAmounts(100);
    tapSpot(spot.type, 2);
    expectStaked(120);

    answer();
    expectStaked(120);
    server.table().takeCalls();
    tap("btnConfirm");
    EXPECT_THAT(orders(), testing::ElementsAre(spot.betCode + " 20"));
}

TEST_P(ServerOrder, ATapOverTheLimitNeverDrawsASpotSmaller) {
    // Several orders can confirm more than a spot's limit, and Rebet lays that out again.
    constexpr double overAnyLimit = 20000;
    startBetting();
    listAmounts(overAnyLimit);
    stopBetting();
    showResult();
    advance(30s);
    for (const bool sent : {false, true}) {
        SCOPED_TRACE(sent ? "while its order is out" : "before it is sent");
        startBetting();
        tap("btnRebet");
        if (sent)
            tap("btnConfirm");
        tapSpot(spot.type);
        EXPECT_EQ(alertText(), shown("OverUserUpperLimit"));
        closeAlert();
        expectStaked(overAnyLimit);
    }
}

INSTANTIATE_TEST_SUITE_P(, ServerOrder, testing::ValuesIn(games), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, ErrorReply, testing::ValuesIn(answeringErrorReplies()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace orvane::test
