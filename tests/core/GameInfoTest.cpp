/*
 * Feeds hand-built status and route texts to GameInfo and the route helpers and compares the roads
 * that come out. The texts are positional: a fixed head, then sections that open with a
 * three-digit count, so one wrong width shifts all that follows. Several tests use one GameInfo
 * twice or more, because what a later text keeps, replaces or empties is part of what they check.
 */
#include "main/fms/GameInfo.h"
#include "libs/core/Utilities.h"
#include "support/Fixtures.h"

namespace orvane::test {
namespace {

using namespace fms;
using namespace testing;

// 28 characters: a leading 0, the six-character name, 14 dots of filler, 0031 for gameNo 31 and
// 004 for gameSet 4.
const QString header = "0Bàn 07" + QString(14, '.') + "0031004";
const QString cardHeader = header + QString(24, '.');

/// Three characters for each code of `columns`.
QString cellsOf(QString columns) {
    QString cells;
    for (const QChar code : columns.remove(' '))
        cells += code + QString("00");
    return cells;
}

TEST(RouteGrid, FindsTheLatestResult) {
    const std::tuple<const char*, int, int> cases[] = {
        {"", 0, 0},
        {"111000 220000 000000", 1, 1},
        {"111111 000001 000001 000000", 2, 5},        // A tail along the bottom.
        {"111111 222221 000021 000020 000000", 3, 4}, // A tail above another.
        {"100000 200000 100022 222222", 2, 4},        // No room on the right: the tail turns left.
        {"111111 000001", 0, 5},                      // The grid's last cell is never visited.
    };
    for (const auto& [columns, column, row] : cases) {
        const QString cells = cellsOf(columns);
        // A column is six cells of three characters, so the index is 18 per column plus 3 per row:
        // column 2, row 5 gives 36 + 15 = 51.
        EXPECT_EQ(libs::Utilities::findLastResult(int(cells.size() / 3), cells), 18 * column + 3 * row)
            << columns;
    }
}

TEST(RouteGrid, AnOverlongSectionIsCutAndTheNextFollowsTheCut) {
    // The count claims 228 cells but 222 follow. Section 1 must start right after those 222;
    // skipping 228 would jump 18 characters, past the whole of "001200".
    const QString text = "228" + cellsOf(QString(222, '1')) + "001200";
    EXPECT_THAT(derivedSection(text, 0), SizeIs(222));
    EXPECT_THAT(derivedSection(text, 1), ElementsAre(RouteCell{"2", "0", "0", true}));
    EXPECT_THAT(derivedSection(text, 2), IsEmpty());
}

TEST(RouteGrid, ACountThatIsNoCountGivesNoCells) {
    // "9e8" must not pass as 900 million, nor a negative count as a size.
    for (const char* block : {"-12.100", "9e8.100", "abc.100"})
        EXPECT_THAT(bigRoadCells(block), IsEmpty()) << block;
}

TEST(GameInfo, ReadsACardTableByCharacters) {
    const QString status = cardHeader +
                           "002"
                           "1023"
                           "006."
                           "112"
                           "130" +
                           cellsOf("0000") + "derived";
    GameInfo info;
    info.setGameInfoBA(status, "007");

    EXPECT_EQ(std::tie(info.gameId, info.gameName, info.gameSet, info.gameNo),
              std::tuple(7, "Bàn 07", 4, 31));
    EXPECT_THAT(info.gameRouteType1, ElementsAre("10", "23"));
    ASSERT_THAT(info.gameRouteType2, SizeIs(6));
    // The last field marks the latest result: 130 is the last cell with a code, as the four after
    // it are zeros.
    EXPECT_THAT(info.gameRouteType2.first(2),
                ElementsAre(RouteCell{"1", "1", "2", false}, RouteCell{"1", "3", "0", true}));
    EXPECT_EQ(info.gameRouteType3, "derived");

    // Read for Dragon Tiger, the same cell 112 loses its second field.
    info.setGameInfoDT(status, "7");
    EXPECT_EQ(info.gameRouteType2.first(), (RouteCell{"1", "", "2", false}));
}

TEST(GameInfo, AStatusThatEndsEarlyKeepsTheBigRoad) {
    GameInfo info;
    info.setGameInfoBA(cardHeader + "000"
                                    "001.110"
                                    "derived",
                       "7");
    // Two beads are announced but "102" holds one and a half, so 10 alone is taken. With no big
    // road in the text the old one stays, while gameRouteType3 is emptied.
    info.setGameInfoDT(cardHeader + "002"
                                    "102",
                       "7");

    EXPECT_THAT(info.gameRouteType1, ElementsAre("10"));
    EXPECT_THAT(info.gameRouteType2, ElementsAre(RouteCell{"1", "1", "0", true}));
    EXPECT_EQ(info.gameRouteType3, "");
}

TEST(GameInfo, EachGameLeavesTheOthersRoadsAlone) {
    const QString start = header + QString(10, '.');
    GameInfo info;
    info.setGameInfoSD(start + "1-3;2-0;", "1");
    info.setGameInfoHC(start + "1-126;", "2");
    info.setGameInfoRO(start + "0020036", "3");

    // Sedie and HoloCrab show what follows the dash of an entry; roulette reads a count of 2, then
    // two digits for each number.
    EXPECT_THAT((QStringList{info.gameRouteSedie, info.gameRouteHoloCrab, info.gameRouteRoulette}),
                ElementsAre("3-0", "126", "00-36"));
}

TEST(GameInfo, AnAskReplacesTheGridsButNotTheBeads) {
    GameInfo info;
    info.setGameInfoBA(cardHeader + "001"
                                    "10"
                                    "001.100"
                                    "old",
                       "7");
    info.setAskRoute("0"
                     "002"
                     "1020"
                     "001.210"
                     "new");

    EXPECT_THAT(info.gameRouteType1, ElementsAre("10"));
    EXPECT_THAT(info.gameRouteType2, ElementsAre(RouteCell{"2", "1", "0", true}));
    EXPECT_EQ(info.gameRouteType3, "new");
}

TEST(GameInfo, AStatusWithoutABigRoadKeepsTheDealtOneAndNeverTheAsked) {
    for (const bool dragonTiger : {false, true}) {
        SCOPED_TRACE(dragonTiger ? "Dragon Tiger" : "Baccarat");
        GameInfo info;
        const auto setStatus = [&](const QString& status) {
            dragonTiger ? info.setGameInfoDT(status, "7") : info.setGameInfoBA(status, "7");
        };
        setStatus(cardHeader + "001"
                               "10"
                               "001.100"
                               "old");
        info.setAskRoute("0"
                         "001"
                         "10"
                         "002.100210");
        // This status has beads but no big road, so the road must return to the single dealt cell
        // and not stay at the two asked ones.
        setStatus(cardHeader + "002"
                               "1020");

        EXPECT_THAT(info.gameRouteType1, ElementsAre("10", "20"));
        EXPECT_THAT(info.gameRouteType2, ElementsAre(RouteCell{"1", dragonTiger ? "" : "0", "0", true}));
    }
}

TEST(GameInfo, AFutureRouteNamesTheLatestCodeOfEachSection) {
    const QString start = "0"
                          "001"
                          "10"
                          "001.100";
    const QString section = "012" + cellsOf("110000 200000");
    GameInfo info;
    info.setFutureRoute("1", start + section + "001100" + section);
    EXPECT_EQ(info.futureType1, "2-1-2");

    // An empty first section leaves its dash in front, an empty last one adds nothing. The second
    // route also leaves futureType1 empty.
    info.setFutureRoute("2", start + "000" + section + "000");
    EXPECT_EQ(info.futureType1, "");
    EXPECT_EQ(info.futureType2, "-2");
}

} // namespace
} // namespace orvane::test
