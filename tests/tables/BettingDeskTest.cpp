/*
 * Checks how stakes are split into chips, and how the shared betting desk treats them from the
 * first tap to the payout. The desk tests play both sides: they tap spots and buttons as the
 * player, and send the messages that open a window, answer a bet, confirm amounts or report
 * winnings. They then compare the drawn stacks, the status line and the alerts with the orders
 * that reached the server. Amounts that the server confirms and chips that are still pending add
 * up in one stack, so many of the expected numbers are sums of both.
 */
#include "support/Tables.h"

namespace orvane::test {
namespace {

using game::control::ChipData;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ChipStack, IsMadeOfTheLargestChipsFirst) {
    // What is smaller than the smallest chip is dropped: 0.15 gives one 0.1, and 1052.63 leaves
    // 0.03 over. A total beyond all bounds still ends at the tallest stack.
    const std::pair<double, std::vector<double>> cases[] = {
        {0, {}},
        {0.09, {}},
        {0.15, {0.1}},
        {4, {2, 2}},
        {9.9, {5, 2, 2, 0.5, 0.2, 0.2}},
        {1052.63, {1000, 50, 2, 0.5, 0.1}},
        {7'000'000, {5'000'000, 2'000'000}},
        {1e300, std::vector<double>(ChipData::tallestStack, 5'000'000)},
    };
    for (const auto& [total, expected] : cases) {
        std::vector<double> values;
        // stackFor() gives indexes into chipValueArr, not values.
        for (const int chip : ChipData::stackFor(total))
            values.push_back(ChipData::chipValueArr.at(chip));
        EXPECT_EQ(values, expected) << total;
    }
}

/// The betting desk that all games share, met at a Baccarat table.
class Desk : public ScriptedTable {
protected:
    // A minimum of 25 makes 20 the default chip, so each tap in these tests adds 20 unless another
    // chip is picked.
    Desk() {
        join("BA", "25", "1000");
        startBetting();
    }

    // The answer to the order comes first, then the amounts that now stand.
    void acceptWith(const QJsonObject& amounts) {
        send("setPlaceBet", {"0"});
        confirmAmounts(amounts);
    }

    QPointF placeOf(const QString& spot) { return named<game::control::ChipContainer>(spot).mapToScene({}); }
};

TEST_F(Desk, TheDefaultChipIsTheLargestWithinTheMinimumAndTooLittleIsNotSent) {
    tapSpot("Banker", 2);
    tapSpot("Tie");
    EXPECT_EQ(stack("Tie"), 20);
    EXPECT_EQ(betAmount(), "60");

    // Banker's 40 would reach the minimum of 25, but Tie's 20 does not. The whole bet is dropped,
    // not just the spot that falls short.
    tap("btnConfirm");
    EXPECT_EQ(alertText(), shown("OverUserLowerLimit"));
    EXPECT_THAT(orders(), IsEmpty());
    EXPECT_EQ(stack("Banker"), 0);
    EXPECT_EQ(betAmount(), "0");
}

TEST_F(Desk, TheLimitBoundsWhatIsAddedToAConfirmedAmount) {
    confirmAmounts({{"TieAmt", 100}});
    pickChip("200");
    tapSpot("Tie");
    EXPECT_EQ(alertText(), shown("OverUserUpperLimit"));
    // Only 125 of the 200 chip goes on, and with the confirmed 100 that makes 225. The confirmed
    // part does not use up the limit, and the order below carries the added 125 alone.
    EXPECT_EQ(stack("Tie"), 225);

    closeAlert();
    tap("btnConfirm");
    EXPECT_THAT(orders(), ElementsAre("BaTie 125"));
}

TEST_F(Desk, AnOrderThatWaitsForItsAnswerIsNotSentAgain) {
    confirmAmounts({{"BankerAmt", 100}});
    placeAndConfirm("Player", 2);
    // The first order, of two chips or 40, is still unanswered, so this confirmation sends
    // nothing. Nor do amounts without an answer end the waiting.
    placeAndConfirm("Player");
    confirmAmounts({{"BankerAmt", 100}});
    EXPECT_THAT(orders(), ElementsAre("BaDeal 40"));
    EXPECT_EQ(statusLine(), status("BetSubmitting"));

    acceptWith({{"BankerAmt", 100}, {"PlayerAmt", 40}});
    EXPECT_EQ(stack("Player"), 40);
    EXPECT_EQ(betAmount(), "140");
    EXPECT_EQ(statusLine(), status("BetSuccess"));
}

TEST_F(Desk, ARefusedBetIsNeverShownAsAccepted) {
    confirmAmounts({{"BankerAmt", 100}});
    placeAndConfirm("Player", 2);
    // The refusal is a digit followed by the key of its text. The amounts after it lack the Player
    // bet, whose chips must then go while Banker's 100 stays.
    send("setPlaceBet", {"3OverCredit"});
    confirmAmounts({{"BankerAmt", 100}});
    EXPECT_EQ(statusLine(), status("OverCredit"));
    EXPECT_EQ(stack("Banker"), 100);
    EXPECT_EQ(stack("Player"), 0);

    // A failed ask is no answer of the bet, which stays in view until its own.
    placeAndConfirm("Player", 2);
    send("setAskRoute", {"3BetStop"});
    confirmAmounts({{"BankerAmt", 100}});
    EXPECT_EQ(alertText(), shown("BetStop"));
    EXPECT_EQ(statusLine(), "");
    EXPECT_EQ(stack("Player"), 40);
    send("setPlaceBet", {"3OverCredit"});
    confirmAmounts({{"BankerAmt", 100}});
    EXPECT_EQ(statusLine(), status("OverCredit"));
    EXPECT_EQ(stack("Player"), 0);
}

TEST_F(Desk, RebetTakesThePlaceOfPendingChipsUntilClearForgetsIt) {
    confirmAmounts({{"BankerAmt", "30.00"}, {"TieAmt", "0.00"}});
    startBetting();
    EXPECT_EQ(stack("Banker"), 0);
    tapSpot("Banker", 3);
    tapSpot("Player", 2);
    // Rebet replaces Banker's pending 60 with the 30 of the last round and leaves Player's 40
    // alone. Tie had 0.00 and is not ordered. The order repeats "30.00" as the server wrote it.
    tap("btnRebet");
    EXPECT_EQ(stack("Banker"), 30);
    tap("btnConfirm");
    EXPECT_THAT(orders(), ElementsAre("BaDeal,BaBank 40,30.00"));

    acceptWith({{"BankerAmt", 30}});
    startBetting();
    tap("btnClear");
    tap("btnRebet");
    EXPECT_EQ(stack("Banker"), 0);
}

TEST_F(Desk, TheCountDownBeepsAndClosesTheWindowASecondAfterZero) {
    startBetting(12);
    tapSpot("Banker", 2);
    // Drops what the start of the window may have played, so that only the count-down is counted.
    heard.clear();
    advance(12s);
    EXPECT_EQ(textOf("tfSec"), "0");
    EXPECT_EQ(heard.count("bip.mp3"), 8);
    EXPECT_TRUE(takesBets());

    // At zero the window is still open. It closes one second later and takes the unconfirmed 40
    // with it.
    advance(1s);
    EXPECT_FALSE(takesBets());
    EXPECT_EQ(statusLine(), status("INFOStopBetting"));
    EXPECT_EQ(stack("Banker"), 0);
}

TEST_F(Desk, WinningsFlyInAndLostStakesAwayUntilTheNextRound) {
    confirmAmounts({{"BankerAmt", 100}, {"TieAmt", 30}});
    const QPointF home = placeOf("Tie");
    stopBetting();
    // The unknown code "?" must not disturb the others, and "babank" must find Banker despite its
    // lower case.
    send(
        "setTotalWLRoom",
        {R"({"Records":[{"BetCode":"?","WinAmt":1},{"BetCode":"babank","WinAmt":95},{"BetCode":"BaTie","WinAmt":-30}]#)"});
    // Taken before the clock moves: winnings start at this place, and lost stakes end there.
    const QPointF dealer = placeOf("wonBanker");
    EXPECT_EQ(item("bacaratChipContainer").mapFromScene(dealer), QPointF(-15, -100)) << "in the video";
    advance(700ms);
    EXPECT_EQ(stack("wonBanker"), 95);
    EXPECT_EQ(placeOf("wonBanker"), placeOf("Banker"));
    EXPECT_EQ(placeOf("Tie"), dealer);

    startBetting();
    EXPECT_EQ(placeOf("Tie"), home);
    EXPECT_FALSE(isShown("wonBanker"));
}

TEST_F(Desk, WinsAndLossesThatComeInTheNextWindowLeaveItsStacksAlone) {
    const QPointF home = placeOf("Tie");
    tapSpot("Tie", 2);
    // Tie has pending chips of the open window, which a late loss of the round before must not
    // carry off.
    send("setTotalWLRoom",
         {R"({"Records":[{"BetCode":"BaBank","WinAmt":95},{"BetCode":"BaTie","WinAmt":-30}]#)"});
    advance(700ms);
    EXPECT_EQ(placeOf("Tie"), home);
    EXPECT_FALSE(isShown("wonBanker"));
}

} // namespace
} // namespace orvane::test
