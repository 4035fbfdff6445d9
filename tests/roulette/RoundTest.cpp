/*
 * Plays Roulette rounds from the bet to the reset, in two settings. RouletteAtTheHouse runs
 * against the practice tables, with a rigged number and real payouts, while RouletteRound sends
 * single server messages to reach refusals, repeated results and awkward timing. Both read stacks,
 * the status line, alerts, heard sounds and the orders sent.
 */
#include "main/game/control/route/RoadGrid.h"
#include "roulette/RouletteFixture.h"

namespace orvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Plays whole rounds against a practice table: awaitBetting runs time forward to an open window,
// and spin fixes the number before it runs on to the result.
class RouletteAtTheHouse : public PracticeTable {
protected:
    static constexpr GameType roulette = GameType::Roulette;

    void awaitBetting() {
        advanceUntil([this] { return takesBets(); });
    }
    void spin(int number) {
        table(roulette).rig({number});
        advanceUntil([this] { return isShown("roResultControl"); });
    }
    // The road lists the latest result first, so at(0) needs at least one finished round.
    QString newestOnTheRoad() { return named<game::control::RoadGrid>("container").cells().at(0).label; }
};

TEST_F(RouletteAtTheHouse, AWonRoundIsPaidAndItsBetsAreLostOnRebet) {
    join(roulette);
    awaitBetting();
    pickChip("10");
    tapSpot("black", 2);
    tapSpot("p44");
    tapSpot("num0");
    tapSpot("num17");
    // Black holds two chips of 10 and the other three spots one each: 20 + 10 + 10 + 10 = 50.
    EXPECT_EQ(betAmount(), "50");
    shot("pending");
    tap("btnConfirm");

    const QVariantList order = callsOf("placeBet_RO").value(0);
    // The order does not follow the taps: black was tapped first, yet its 20 stands last. The
    // codes and amounts must keep matching positions.
    EXPECT_EQ(order.mid(4), (QVariantList{"RoS0,RoDb,RoCc,RoBZ", "10,10,10,20", 1}));
    EXPECT_EQ(statusLine(), status("BetSuccess"));
    EXPECT_EQ(balanceText(), "9,950.00");

    spin(17);
    shot("result");
    // The round returns 490 on 9,950: 360 for number 17 at 35 to 1, 40 for black, and 90 for p44,
    // which is 8 to 1 with its stake. The bet on 0 is lost.
    EXPECT_EQ(balanceText(), "10,440.00");
    EXPECT_THAT(statusLine().toStdString(), testing::StartsWith(status("ThisGameWin").toStdString()));
    EXPECT_EQ(stack("num17"), 10);
    // Stops just short of the five seconds after which the table resets.
    advance(4900ms);
    EXPECT_EQ(heard.mid(heard.size() - 2), (QStringList{"17_seventeen black.mp3", "youwin.mp3"}));
    EXPECT_EQ(newestOnTheRoad(), "17");

    awaitBetting();
    EXPECT_EQ(stack("black"), 0);
    EXPECT_EQ(betAmount(), "0");
    tap("btnRebet");
    EXPECT_EQ(stack("black"), 20);
    tap("btnConfirm");
    EXPECT_EQ(callsOf("placeBet_RO").value(1).mid(4), order.mid(4));

    spin(1);
    advance(4900ms);
    // 1 is red and wins none of the four bets, so the whole 50 goes: 10,440 - 50 = 10,390.
    EXPECT_EQ(balanceText(), "10,390.00");
    EXPECT_EQ(heard.last(), "youlose.mp3");
}

TEST_F(RouletteAtTheHouse, ComingBackToTheTableRaisesNoAlert) {
    join(roulette);
    // A connection closed by the server raises an alert, as a later test shows; leaving by the
    // button must not.
    tap("btnBack");
    join(roulette);
    advance(1s);
    EXPECT_TRUE(isShown("roBetPlace"));
    EXPECT_EQ(alertText(), "");
}

using RouletteRound = ScriptedRoulette;

TEST_F(RouletteRound, TheTablesOwnMinimumChoosesTheChipAndBoundsTheOrder) {
    sitDown();
    startBetting();
    tapSpot("num1");
    pickChip("5");
    placeAndConfirm("num2");
    EXPECT_EQ(alertText(), shown("OverUserLowerLimit"));
    // One bet below the minimum of 10 drops the whole pending order, including the chip on num1.
    EXPECT_EQ(stack("num1"), 0);
    closeAlert();

    // Two chips of 5 reach the minimum exactly, which is enough.
    placeAndConfirm("num2", 2);
    EXPECT_THAT(orders(), ElementsAre("RoD1 10"));
    EXPECT_THAT(heard, Not(Contains("click.mp3")));
}

TEST_F(RouletteRound, ConfirmedAmountsDropThePendingOrderWithItsStacks) {
    sitDown();
    startBetting();
    tapSpot("odd");
    confirmTotals({{"RoB1", 0.5}});
    EXPECT_EQ(stack("odd"), 0);
    EXPECT_EQ(stack("num3"), 0.5);
    EXPECT_EQ(statusLine(), status("INFOStartBetting"));
    // The confirmed totals replaced the pending bet, so there is nothing left to send.
    tap("btnConfirm");
    EXPECT_THAT(orders(), IsEmpty());

    confirmTotals({});
    EXPECT_EQ(statusLine(), status("memberNobet"));
}

TEST_F(RouletteRound, FailuresGoToTheAlertBoxAndOnlyRefusalsAreTranslated) {
    sitDown();
    startBetting();
    placeAndConfirm("red");
    send("setPlaceBet", {"3OverCredit"});
    confirmTotals({{"RoOD", 10}});
    EXPECT_EQ(alertText(), shown("OverCredit"));
    EXPECT_NE(statusLine(), status("BetSuccess"));
    EXPECT_EQ(stack("red"), 0);

    // The leading 3 marks a failure here too, but this text reaches the alert untranslated and
    // with its digit.
    send("showGameResult", {"3BetStop"});
    EXPECT_EQ(alertText(), "3BetStop");
    server.table().close();
    EXPECT_EQ(alertText(), "NetConnection.Connect.Closed");
}

TEST_F(RouletteRound, OnlyTheCountDownsEndIsAnnouncedAloud) {
    sitDown();
    startBetting();
    stopBetting();
    EXPECT_FALSE(takesBets());
    EXPECT_EQ(statusLine(), status("INFOStopBetting"));
    // Long enough for a count-down to end, so one that outlived the server's stop would be heard
    // here.
    advance(30s);
    EXPECT_THAT(heard, ElementsAre("start.mp3"));

    startBetting(3);
    advance(4s);
    EXPECT_FALSE(takesBets());
    EXPECT_EQ(statusLine(), status("INFOStopBetting"));
    EXPECT_EQ(heard.last(), "stop.mp3");
}

TEST_F(RouletteRound, TheTableResetsFiveSecondsAfterTheFirstResult) {
    sitDown();
    confirmTotals({{"RoRZ", 10}});
    showResult("12");
    advance(3s);
    showResult("19");
    // 3 s and 1999 ms make 4999 ms since the first result; the second one must not have restarted
    // the wait.
    advance(1999ms);
    EXPECT_EQ(stack("red"), 10);

    advance(1ms);
    EXPECT_EQ(stack("red"), 0);
    EXPECT_THAT(lit(), IsEmpty());
    EXPECT_FALSE(isShown("roResultControl"));
    EXPECT_EQ(statusLine(), status("memberNobet"));
}

TEST_F(RouletteRound, AResetStillPendingRunsBeforeTheNextWindowAndNotInIt) {
    sitDown();
    confirmTotals({{"RoRZ", 30}});
    showResult("12");
    advance(1s);
    // The window opens four seconds before the reset is due, so the reset has to run at once.
    startBetting();
    EXPECT_FALSE(isShown("roResultControl"));
    tap("btnRebet");
    tapSpot("num0");
    // Passes the moment the reset was first due. If it still ran then, it would wipe the two bets
    // just placed.
    advance(5s);
    tap("btnConfirm");
    EXPECT_THAT(orders(), ElementsAre("RoS0,RoRZ 10,30"));
}

TEST_F(RouletteRound, AMemberResultAfterTheNumberVoiceIsShownButNotSpoken) {
    sitDown();
    showResult("05");
    advance(4s);
    send("memberCurrWinLose", {"0 350.00"});
    // 4.5 s after the result, still before the reset that would replace the status line.
    advance(500ms);
    EXPECT_EQ(statusLine(), status("ThisGameWin") + " 350.00");
    EXPECT_THAT(heard, ElementsAre("5_five red.mp3"));
}

} // namespace
} // namespace orvane::test
