/*
 * Feeds road codes to the baccarat table as a server would and reads back the cells drawn from
 * them. A status fills the bead plate, the big road and three derived roads; an ask lays a preview
 * over them for a while. The fixture joins the table first, and advance moves the clock past the
 * delays.
 */
#include "support/CardTables.h"

namespace orvane::test {
namespace {

using game::control::RoadGrid;
using testing::ElementsAre;

class BacaratRoads : public ScriptedCardTable {
protected:
    BacaratRoads() { join("BA"); }
};

TEST_F(BacaratRoads, EachCodeDrawsItsMarks) {
    sendStatus({.beads = {"10", "22", "31", "13", "00", "14"},
                .bigRoad = {"100", "131", "000", "225", "412", "106"},
                .derived = {{{"100", "200", "300"}, {"200", "000", "100", "300"}, {"100", "200", "700"}}}});

    // A bead is winner then pairs: 1, 2, 3 for banker, player, tie, then 1, 2, 3 for a banker
    // pair, a player pair or both. 13 is thus a banker win with both pairs; 00 and 14 draw an
    // empty cell.
    EXPECT_THAT(cellsOf("routeBreadPlate"), ElementsAre("banker B", "player playerP P", "tie bankerP T",
                                                        "banker bankerP playerP B", "", ""));
    // The third digit counts ties, and 000 makes no cell. The unknown winner in 412 leaves just
    // its pair mark, and the 6 in 106 draws no tie.
    EXPECT_THAT(cellsOf("routeBigRoad"), ElementsAre("banker", "banker bankerP playerP tie1",
                                                     "player playerP tie5", "bankerP", "banker"));
    // The skipped 000 still takes its place: 225 is the fourth code, so its row is 3, though it is
    // the third cell.
    EXPECT_EQ(named<RoadGrid>("routeBigRoad").cells()[2].row, 3);
    // The mark's number is that of the grid, except for 300, which draws player3 in the first two
    // grids alike. The 700 draws nothing.
    EXPECT_THAT(cellsOf("routeBigEyeBoyType1"), ElementsAre("banker1", "player1", "player3"));
    EXPECT_THAT(cellsOf("routeBigEyeBoyType2"), ElementsAre("player2", "banker2", "player3"));
    EXPECT_THAT(cellsOf("routeBigEyeBoyType3"), ElementsAre("banker3", "player3", ""));
}

TEST_F(BacaratRoads, TheShoeIsCounted) {
    sendStatus({.beads = {"10", "11", "22", "33", "30", "21", "20"}});
    QStringList counts;
    for (const char* field : {"tfBanker", "tfBankerP", "tfPlayer", "tfPlayerP", "tfTie"})
        counts << textOf(QString("baAskBP/") + field);
    // Banker pairs are counted from 11, 33 and 21, whoever won, and 33 adds to both pair counts
    // and to the ties.
    EXPECT_THAT(counts, ElementsAre("2", "3", "3", "2", "2"));
}

TEST_F(BacaratRoads, OnlyTheFirstStatusIsDrawnAtOnce) {
    sendStatus({.beads = {"10"}});
    sendStatus({.beads = {"10", "20"}});
    advance(2s);
    sendStatus({.beads = {"10", "20", "30"}});
    // The third status restarts the delay of three seconds: the second would have been due at 3 s,
    // yet at 4.999 s one bead still stands.
    advance(2999ms);
    EXPECT_EQ(cellsOf("routeBreadPlate").size(), 1);
    advance(1ms);
    EXPECT_EQ(cellsOf("routeBreadPlate").size(), 3);
}

TEST_F(BacaratRoads, ALongShoeLosesWholeColumnsFromTheLeft) {
    // These 67 beads lose their first six, the column of ties, and 61 stay. Dropping beads singly
    // would break the columns of six.
    sendStatus({.beads = QStringList(6, "30") + QStringList(60, "10") << "20"});
    const QStringList beads = cellsOf("routeBreadPlate");
    ASSERT_EQ(beads.size(), 61);
    EXPECT_EQ(beads.first(), "banker B");
    EXPECT_EQ(beads.last(), "player P");
}

TEST_F(BacaratRoads, AnAskBlinksTheNextResultAndTakesItAwayAgain) {
    sendStatus({.beads = {"20"}, .bigRoad = {"200"}});
    tap("btnPlayer");
    ASSERT_EQ(server.table().callsOf("askRoute").size(), 1);
    EXPECT_THAT(server.table().callsOf("askRoute")[0], testing::Contains("2"));

    // The leading 0 marks a good answer and is not part of the roads. The preview lasts about two
    // seconds: it is there at 1.9 s and gone at 2.1 s.
    send("setAskRoute", {'0' + CardRoadsText{.bigRoad = {"200", "200", "000", "000", "000", "000"}}.text()});
    advance(1900ms);
    EXPECT_THAT(cellsOf("routeBreadPlate"), ElementsAre("player P", "P"));
    EXPECT_TRUE(named<RoadGrid>("routeBreadPlate").isBlinking());
    EXPECT_TRUE(named<RoadGrid>("routeBigRoad").isBlinking());

    advance(200ms);
    EXPECT_THAT(cellsOf("routeBreadPlate"), ElementsAre("player P"));
    EXPECT_THAT(cellsOf("routeBigRoad"), ElementsAre("player"));
    EXPECT_FALSE(named<RoadGrid>("routeBigRoad").isBlinking());
}

TEST_F(BacaratRoads, AnAskWithinTheResultDelayNeverBecomesARealRoad) {
    sendStatus({.beads = {"20"}, .bigRoad = {"200"}});
    // Five 000 codes fill up the first column of six, so the banker win starts the second.
    sendStatus({.beads = {"20", "10"},
                .bigRoad = {"200", "000", "000", "000", "000", "000", "100"},
                .derived = {{{"100"}, {}, {}}}});
    tap("btnPlayer");
    send("setAskRoute",
         {'0' + CardRoadsText{.bigRoad = {"200", "200"}, .derived = {{{"200"}, {}, {}}}}.text()});

    // The status must win over the ask here: the ask's derived 200 would have drawn player1
    // instead of banker1.
    advance(3s);
    EXPECT_THAT(cellsOf("routeBreadPlate"), ElementsAre("player P", "banker B"));
    EXPECT_THAT(cellsOf("routeBigRoad"), ElementsAre("player", "banker"));
    EXPECT_THAT(cellsOf("routeBigEyeBoyType1"), ElementsAre("banker1"));
    EXPECT_FALSE(named<RoadGrid>("routeBigRoad").isBlinking());
}

TEST_F(BacaratRoads, HintsFollowTheServersPreviewOfEachSide) {
    const CardRoadsText preview{.derived = {{{"100"}, {"000"}, {"200"}}}};
    // The second argument names the side: 1 sets the banker hints and leaves the player's alone.
    // The code 000 hides its hint.
    send("setAskVirtualRoute", {'0' + preview.text(), "1"});
    EXPECT_TRUE(isShown("askB_1"));
    EXPECT_FALSE(isShown("askB_2"));
    EXPECT_TRUE(isShown("askB_3"));
    EXPECT_FALSE(isShown("askP_1"));
}

} // namespace
} // namespace orvane::test
