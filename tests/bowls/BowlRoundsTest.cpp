/*
 * Plays whole rounds of both bowl games at a practice table, from the tapped bet to the repeated
 * one. The results are rigged beforehand, so stakes, winnings, balance, lit spots, road and sounds
 * can be checked against fixed numbers. The steps of a test build on each other: the balance and
 * the saved bet of one round are the starting point of the next.
 */
#include "main/game/control/route/RoadGrid.h"
#include "support/Tables.h"

namespace orvane::game {
namespace {

using test::GameType;
using test::Phase;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class BowlRounds : public test::PracticeTable {
protected:
    /// The codes and amounts of the latest order.
    QVariantList lastOrder(const QString& call) {
        // The codes and amounts are the fifth and sixth arguments of the call. Without a call,
        // value(-1) yields an empty list, so the comparison fails without an access out of range.
        return callsOf(call).value(callsOf(call).size() - 1).mid(4, 2);
    }
    control::RoadCell newestRoadCell() { return named<control::RoadGrid>("cells").cells().back(); }

    QStringList shownOf(const QString& group, const QStringList& names) {
        QStringList found;
        // Keeps the order of the given names, which is why the results can be compared with
        // ElementsAre.
        std::ranges::copy_if(names, std::back_inserter(found),
                             [&](const QString& name) { return isShown(group + '/' + name); });
        return found;
    }
};

TEST_F(BowlRounds, SedieIsPlayedFromTheBetToTheRebet) {
    const QStringList spots{"Sd00", "Sd01", "Sd02", "Sd03", "Sd04", "SdEv", "SdOd"};
    join(GameType::Sedie);
    // Each 1 is a red coin, so this round has three red ones and wins for Sd03 and SdOd.
    table(GameType::Sedie).rig({1, 0, 1, 1});
    // The road already has a history when the table is joined, so the count is compared with this
    // starting value.
    const int oddRounds = textOf("tfSdOd").toInt();

    pickChip("100");
    tapSpot("SdOd", 3);
    tapSpot("Sd03");
    placeAndConfirm("Sd04");
    // The codes come in the table's own order, not in the order of the taps, and the three taps on
    // SdOd are summed to 300.
    EXPECT_THAT(lastOrder("placeBet_SD"), ElementsAre("Sd04,Sd03,SdOd", "100,100,300"));
    EXPECT_EQ(balanceText(), houseBalance());
    EXPECT_EQ(betAmount(), "500");
    EXPECT_EQ(textOf("tfOd"), "$ 300");
    shot("sedie-betting");

    advanceUntil([&] { return isShown("sdGameResult/red"); });
    EXPECT_FALSE(takesBets());
    // The strip shows the coins before the winning spots are lit, which is checked 1450 ms later.
    EXPECT_FALSE(isShown("sedieResultControl/SdOd"));
    advance(250ms);
    shot("sedie-opening");
    advance(1200ms);
    shot("sedie-open");
    EXPECT_THAT(shownOf("sedieResultControl", spots), ElementsAre("Sd03", "SdOd"));
    // Sd03 wins 250 on 100, SdOd wins 291 on 300 and Sd04 loses its 100: 250 + 291 - 100 = 441.
    EXPECT_EQ(statusLine(), status("ThisGameWin") + " 441.00");
    EXPECT_EQ(stack("wonSd03"), 250);
    EXPECT_EQ(stack("wonSdOd"), 291);
    EXPECT_EQ(balanceText(), "10,441.00");
    EXPECT_EQ(newestRoadCell().label, "3");
    EXPECT_EQ(textOf("tfSdOd").toInt(), oddRounds + 1);

    advanceUntil(GameType::Sedie, Phase::Shaking);
    EXPECT_THAT(heard.mid(heard.indexOf("3_Red_Odd.mp3")), ElementsAre("3_Red_Odd.mp3", "youwin.mp3"));
    advance(1s);
    shot("sedie-shaking");
    EXPECT_THAT(heard, Contains("shake.mp3"));
    EXPECT_FALSE(isShown("sdGameResult/red"));
    EXPECT_EQ(textOf("tfOd"), "$ 0");

    advanceUntil(GameType::Sedie, Phase::Betting);
    EXPECT_EQ(stack("SdOd"), 0);
    tap("btnRebet");
    tap("btnConfirm");
    EXPECT_EQ(callsOf("placeBet_SD").size(), 2);
    EXPECT_THAT(lastOrder("placeBet_SD"), ElementsAre("Sd04,Sd03,SdOd", "100,100,300"));
    // The repeated bet takes the same 500 again: 10,441 - 500 = 9,941.
    EXPECT_EQ(balanceText(), "9,941.00");
}

TEST_F(BowlRounds, FishPrawnCrabIsWonAndThenLost) {
    const QStringList spots{"hl1", "hl2", "hl3", "hl4", "hl5", "hl6"};
    join(GameType::FishPrawnCrab);
    // Two throws in a row: 2, 2, 6 for the round that is won and 1, 3, 4 for the one after it,
    // which misses both bets.
    table(GameType::FishPrawnCrab).rig({2, 2, 6, 1, 3, 4});
    const int crabs = textOf("hcGameReport/tf2").toInt();

    tapSpot("hl5");
    placeAndConfirm("hl2", 8);
    EXPECT_THAT(lastOrder("placeBet_HC"), ElementsAre("hl2,hl5", "80,10"));
    EXPECT_EQ(balanceText(), "9,910.00");
    EXPECT_EQ(textOf("hcBetPoolControl/tf2"), "$ 80");
    shot("holocrab-betting");

    advanceUntil([&] { return isShown("hcGameResult"); });
    EXPECT_THAT(shownOf("hcHighLightResultControl", spots), ElementsAre("hl2", "hl6"));
    advance(1400ms);
    shot("holocrab-open");
    for (const char* face : {"one/face2", "two/face2", "three/face6", "item0/hc2", "item1/hc2", "item2/hc6"})
        EXPECT_TRUE(isShown(face)) << face;
    EXPECT_EQ(statusLine(), status("ThisGameWin") + " 150.00");
    // The face 2 lies on two dice, so the 80 wins twice, 160. Less the 10 lost on hl5, the round
    // brings 150.
    EXPECT_EQ(stack("wonhl2"), 160);
    EXPECT_EQ(balanceText(), "10,150.00");
    EXPECT_EQ(newestRoadCell().marks.value(0).name, "icon6");
    // The report counts dice and not rounds, so this throw adds two.
    EXPECT_EQ(textOf("hcGameReport/tf2").toInt(), crabs + 2);

    advanceUntil(GameType::FishPrawnCrab, Phase::Betting);
    EXPECT_FALSE(isShown("hcGameResult"));
    EXPECT_THAT(heard, IsSupersetOf({"stop.mp3", "youwin.mp3", "shake_HC.mp3", "start.mp3"}));
    tap("btnRebet");
    tap("btnConfirm");
    // Waits for the losing cue, as youwin.mp3 is already in the list from the first round.
    advanceUntil([&] { return heard.contains("youlose.mp3"); });
    EXPECT_THAT(shownOf("hcHighLightResultControl", spots), ElementsAre("hl1", "hl3", "hl4"));
    EXPECT_EQ(statusLine(), status("ThisGameLose"));
    // The repeated 80 and 10 are lost: 10,150 - 90 = 10,060.
    EXPECT_EQ(balanceText(), "10,060.00");
}

} // namespace
} // namespace orvane::game
