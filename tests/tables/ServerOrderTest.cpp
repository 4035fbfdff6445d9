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
    void answer() { send("setPlaceBet", {"0"}); }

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

INSTANTIATE_TEST_SUITE_P(, ServerOrder, testing::ValuesIn(games), testing::PrintToStringParamName());

} // namespace
} // namespace orvane::test
