/*
 * Drives the lobby as a player and a server would, with taps and swipes on one side and table
 * lists, bet ranges, countdowns, roads and dealer photos on the other. Messages must arrive in
 * order: login, then the table list that creates the tiles, then the ranges that make joining
 * possible; openLobby performs all three. Time moves when a test advances the clock, except for
 * photos, which come from a local HTTP server. Tiles are looked up by names such as table4.
 */
#include "main/lobby/MainLobby.h"
#include "main/lobby/panel/route/LobbyRoute.h"
#include "platform/display/Bitmap.h"
#include "practice/HttpServer.h"
#include "support/ScriptedCasino.h"

#include <QBuffer>
#include <QSignalSpy>

namespace orvane::lobby {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

// Three tiles fit a page, so this list makes pages of 3, 3 and 2. BA occurs twice to give its
// filter more than one table.
const QList<ListedTable> eightTables{{1, "BA", "A01"}, {2, "BA", "A02"}, {3, "BI", "B01"}, {4, "DT", "D01"},
                                     {5, "RO", "R01"}, {6, "SD", "S01"}, {7, "HC", "H01"}, {8, "TL", "V01"}};

// Objects separated by commas but without outer brackets, so two copies can be joined by another
// comma. The three BA ranges, in differing case, become rows, even at a DT table; the DT range
// does not, and EUR has none to give.
const QString threeRanges = R"(
    {"Currency": "USD", "MinMaxBets": [{"GameTypeId": "BA", "MinBet": 0.5, "MaxBet": 100},
                                       {"GameTypeId": "DT", "MinBet": 1, "MaxBet": 2},
                                       {"GameTypeId": "ba", "MinBet": "10", "MaxBet": "1000"}]},
    {"Currency": "EUR"},
    {"Currency": "VND", "MinMaxBets": [{"GameTypeId": "Ba", "MinBet": 50000, "MaxBet": 20000000}]})";

QString padded(int number, int digits) {
    return QString::number(number).rightJustified(digits, '0');
}

class Lobby : public ScriptedCasino {
protected:
    void openLobby(const QList<ListedTable>& tables = eightTables) {
        logIn();
        listTables(tables);
        sendRanges(threeRanges);
    }

    void listTables(const QList<ListedTable>& tables) {
        server.main().send("setTableListByAccount", {tableListText(tables)});
    }
    void sendRanges(const QString& ranges) { server.main().send("setMinMaxBetRange", {ranges}); }
    void startBetting(const QString& table, int seconds) {
        server.main().send("setCounDownForMain", {table, seconds});
    }

    /// `road` is what the text holds from position 38 on.
    void sendRoad(int table, int shoe, int deal, const QString& road) {
        // Places the numbers at fixed positions: the table at 1, the shoe at 21 and the deal at
        // 25. Table 4, shoe 12 and deal 34 give 0004, zeros up to 21, 0012 and 034. A number with
        // too many digits would push the rest along.
        const QString head =
            ('0' + padded(table, 3)).leftJustified(21, '0') + padded(shoe, 4) + padded(deal, 3);
        server.main().send("setAllTableRoutesbyTable_Bac", {head.leftJustified(38, '0') + road});
    }
    // The first 17 zeros stand for a preceding section without entries. The count is derived from
    // the length, so the cells must come in groups of three digits.
    static QString bigRoad(const QString& cells) {
        return QString(17, '0') + padded(int(cells.size() / 3), 3) + '#' + cells;
    }

    void swipeLeft() { swipeAndWait({900, 450}, {400, 450}); }
    void swipeRight() { swipeAndWait({400, 450}, {900, 450}); }
    // The wait lets the page come to rest; while it still moves, tiles of two pages are in view.
    void swipeAndWait(QPointF from, QPointF to) {
        swipe(from, to);
        advance(2s);
    }

    /// The ids of the tables in view, from left to right.
    QList<int> tablesInView() {
        // The map sorts by position, since the order of the child items need not match the order
        // on screen.
        QMap<qreal, int> byPlace;
        for (const QQuickItem* tile : item("containerTable").childItems()) {
            if (tile->isVisible())
                byPlace.insert(tile->x(), tile->objectName().remove("table").toInt());
        }
        return byPlace.values();
    }

    // Stops at the first row that does not show. Rows that show without a range are included as
    // empty texts.
    QStringList rowsOf(const QString& tile) {
        QStringList rows;
        for (int i = 0; isShown(QString("%1/row%2").arg(tile).arg(i)); ++i)
            rows.append(textOf(QString("%1/row%2/tf").arg(tile).arg(i)));
        return rows;
    }

    bool glows(const QString& type) { return item("filter" + type + "/glow").opacity() > 0; }
    // The cast is to a reference, so an item that is not a road throws instead of yielding a null
    // pointer.
    std::size_t cellsOf(const QString& path) {
        return dynamic_cast<LobbyRoute&>(item(path)).road().cells().size();
    }
};

TEST_F(Lobby, APlayerFiltersSwipesPicksARangeAndJoins) {
    logIn();
    EXPECT_THAT(server.main().callNames(), ElementsAre("getTableListByAccount"));
    // Forgets the request for the list, so that the calls below are those the list sets off.
    server.main().takeCalls();

    listTables({{1, "BA"}, {2, "DT"}, {3, "DT"}, {4, "DT"}, {15, "DT", "Jade"}});
    EXPECT_THAT(server.main().callNames().mid(0, 4),
                ElementsAre("callGetDealerImg", "getMinMaxBetRange", "getAllTableRoutesbyTable_Bac",
                            "getAllTableRoutesbyTable_DT"));
    sendRanges(threeRanges);
    EXPECT_EQ(textOf("lbWelcome"), "Welcome to Casino");
    EXPECT_THAT(tablesInView(), ElementsAre(1, 2, 3));

    tap("filterDT");
    EXPECT_EQ(textOf("lbWelcome"), "Dragon Tiger");
    EXPECT_THAT(tablesInView(), ElementsAre(2, 3, 4));
    swipeLeft();
    // DT has four tables, so its second page holds one.
    EXPECT_THAT(tablesInView(), ElementsAre(15));
    EXPECT_EQ(textOf("table15/tfName"), "DRAGON TIGER Jade");

    tap("table15/btnPlay");
    // A tile has five rows, and the three ranges leave the last two blank.
    EXPECT_THAT(rowsOf("table15"), ElementsAre("0.5-100", "10-1000", "50000-20000000", "", ""));
    QSignalSpy joins(bag().mainLobby, &MainLobby::eJoinGame);
    tap("table15/row1");
    ASSERT_EQ(joins.size(), 1);
    // The signal carries the limits of the tapped row, the second range, as texts.
    EXPECT_THAT(joins.first(), ElementsAre("15", "DT", "10", "1000"));
}

TEST_F(Lobby, SwipesStopAtBothEndsAndAFilterReturnsToTheFirstPage) {
    openLobby();
    swipeRight();
    EXPECT_THAT(tablesInView(), ElementsAre(1, 2, 3));
    // Two swipes reach the last page, and the third must change nothing.
    for (int i = 0; i < 3; ++i)
        swipeLeft();
    EXPECT_THAT(tablesInView(), ElementsAre(7, 8));
    EXPECT_EQ(item("table7").mapToScene({}), QPointF(5, 90));

    // A downward swipe turns back a page just as one to the right does.
    swipeAndWait({600, 150}, {600, 500});
    EXPECT_THAT(tablesInView(), ElementsAre(4, 5, 6));

    swipe({900, 450}, {400, 450});
    // Stops in mid-swipe, with table 7 already coming in, so that the filter is tapped while the
    // page still moves.
    advance(100ms);
    EXPECT_THAT(tablesInView(), ElementsAre(4, 5, 6, 7));
    tap("filterALL");
    advance(2s);
    EXPECT_THAT(tablesInView(), ElementsAre(1, 2, 3));
}

TEST_F(Lobby, TheTableLimitLeavesOutTheLastTablesOfEachList) {
    // The limit is the number of tables left out: 8 - 6 leaves two, and a list of five leaves
    // none.
    startUp["tableLimit"] = 6;
    openLobby();
    EXPECT_THAT(tablesInView(), ElementsAre(1, 2));
    startBetting("1", 20);

    listTables(eightTables.mid(0, 5));
    sendRanges(threeRanges);
    tap("filterBA");
    advance(1s);
    EXPECT_THAT(tablesInView(), IsEmpty());
    // The countdown of table 1 must end together with its tile when the new list replaces it.
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST_F(Lobby, TheFilterBarFollowsItsTextAndLightsTheChosenType) {
    // The bar shows the types in the order of this text, RO before BA, while the numbers order the
    // tables, BA before RO.
    mobileConfig["filter"] = "ro@2,ba@1,XX@9";
    startUp["gameFilter"] = "ba";
    openLobby();
    advance(200ms);
    EXPECT_EQ(item("filterRO").x(), 183);
    EXPECT_EQ(item("filterBA").x(), 366);
    EXPECT_THAT(tablesInView(), ElementsAre(1, 2));
    EXPECT_TRUE(glows("BA"));
    EXPECT_FALSE(glows("ALL"));

    tap("filterXX");
    advance(200ms);
    // No table is of type XX, and choosing it shows all the listed ones.
    EXPECT_THAT(tablesInView(), ElementsAre(1, 2, 5));
    EXPECT_TRUE(glows("XX"));
    EXPECT_FALSE(glows("BA"));
}

TEST_F(Lobby, NoTableCanBeJoinedUntilTheRangesCanBeRead) {
    logIn();
    listTables({{1, "BA"}});
    QSignalSpy completions(bag().mainLobby, &MainLobby::eDrawLobbyComplete);
    // Ranges that cannot be read neither complete the lobby nor enable the button.
    sendRanges("{broken");
    EXPECT_EQ(completions.size(), 0);
    EXPECT_FALSE(item("btnPlay").isEnabled());

    sendRanges(threeRanges);
    tap("btnPlay");
    // Sent while the list is open. New ranges complete the lobby again, and the button has to be
    // tapped anew to show them. Of the six ranges the first five find a row.
    sendRanges(threeRanges + ',' + threeRanges);
    EXPECT_EQ(completions.size(), 2);
    tap("btnPlay");
    EXPECT_THAT(rowsOf("table1"), ElementsAre("0.5-100", "10-1000", "50000-20000000", "0.5-100", "10-1000"));

    QSignalSpy joins(bag().mainLobby, &MainLobby::eJoinGame);
    tap("row4");
    EXPECT_EQ(joins.size(), 1);
}

TEST_F(Lobby, TheRangeListIgnoresBlankRowsAndSwipesAndClosesByItself) {
    openLobby();
    QSignalSpy joins(bag().mainLobby, &MainLobby::eJoinGame);
    tap("table1/btnPlay");
    EXPECT_FALSE(isShown("table1/lbPlay"));
    // Rows 3 and 4 are blank with three ranges, so tapping them must not join, and neither must a
    // swipe that starts on a row.
    tap("table1/row3");
    tap("table1/row4");
    swipe({100, 120}, {330, 120});
    // The list closes exactly five seconds after it opened; the taps and the swipe in between have
    // not prolonged it.
    advance(4999ms);
    EXPECT_TRUE(isShown("table1/row0"));
    advance(1ms);
    EXPECT_FALSE(isShown("table1/row0"));
    EXPECT_THAT(joins, IsEmpty());

    tap("table1/btnPlay");
    tap("filterBA");
    EXPECT_FALSE(isShown("table1/row0"));
    EXPECT_EQ(textOf("table1/lbPlay"), "Join Game");
}

TEST_F(Lobby, ACountDownRunsToZeroUnlessItIsStoppedOrRestarted) {
    openLobby();
    const auto dial = [&] { return textOf("table2/tfSec") + textOf("table2/tfStatus"); };
    EXPECT_EQ(dial(), "Stop\nBetting");

    startBetting("2", 10);
    advance(1500ms);
    // After 1.5 seconds one full second has passed, so 10 has become 9.
    EXPECT_EQ(dial(), "9");
    startBetting("2", 3);
    // The restart counts from its own beginning: 3 seconds down to zero, which then stays for a
    // further second before the dial changes at 4 seconds.
    advance(3999ms);
    EXPECT_EQ(dial(), "0");
    advance(1ms);
    EXPECT_EQ(dial(), "Stop\nBetting");

    startBetting("2", 10);
    // Stopping table 1 must not touch the dial of table 2.
    server.main().send("setStopBetForMain", {"1"});
    EXPECT_EQ(dial(), "10");
    server.main().send("setStopBetForMain", {"2"});
    // A second later the dial still says stop, so no leftover tick has brought the number back.
    advance(1s);
    EXPECT_EQ(dial(), "Stop\nBetting");
}

TEST_F(Lobby, TheLatestStartBeforeTheTableListIsReplayed) {
    logIn();
    // Both starts come before there are tiles. One start is remembered, so the second replaces the
    // first although it is for another table.
    startBetting("1", 10);
    startBetting("2", 20);
    listTables(eightTables);
    sendRanges(threeRanges);
    EXPECT_EQ(textOf("table1/tfSec"), "");
    EXPECT_EQ(textOf("table2/tfSec"), "20");
}

TEST_F(Lobby, TablesOutOfViewKeepUp) {
    openLobby();
    // Table 4 lies on the second page. Its countdown, shoe and road must be kept current while it
    // is hidden, so 20 has fallen to 15 when the filter reveals it.
    startBetting("4", 20);
    sendRoad(4, 12, 34, bigRoad("100200"));
    advance(5s);

    tap("filterDT");
    EXPECT_EQ(textOf("table4/tfSec"), "15");
    EXPECT_EQ(textOf("table4/tfShoe"), "12");
    EXPECT_EQ(textOf("table4/tfDeal"), "34");
    EXPECT_EQ(cellsOf("table4/routeDT"), 2);
}

TEST_F(Lobby, EveryTileOfATableGetsItsRoadIfItsGameHasOne) {
    // BA stands in the filter twice, so table 1 gets two tiles, and both have to be updated.
    mobileConfig["filter"] = "BA@1,BA@2,XX@3";
    openLobby({{1, "BA"}, {2, "XX"}});
    sendRoad(1, 3, 4, bigRoad("100"));
    sendRoad(2, 5, 6, bigRoad("100"));
    // A road for a table that is not listed has to be ignored.
    sendRoad(9, 7, 8, bigRoad("100"));

    QStringList shoes;
    // Goes through the child items because the two tiles of table 1 share a name, and a lookup by
    // name would find one of them.
    for (QQuickItem* tile : item("containerTable").childItems())
        shoes.append(tile->findChild<QObject*>("tfShoe")->property("text").toString());
    EXPECT_THAT(shoes, ElementsAre("3", "3", "5"));
    EXPECT_EQ(cellsOf("table1/routeBA"), 1);
    EXPECT_FALSE(isShown("table2/routeBA"));
}

TEST_F(Lobby, ATileShowsOnlyThePhotoOfItsPresentDealer) {
    // Declared before the server, whose handler refers to it and must not outlive it.
    QStringList asked;
    const practice::HttpServer photos([&](const practice::HttpCall& call) {
        asked.append(call.path());
        // The path names the color of the photo: /red gives a red picture, while /nobody is no
        // color and is answered with 404.
        const QColor color(call.path().mid(1));
        if (!color.isValid())
            return practice::HttpReply{.status = 404};
        QImage photo(30, 20, QImage::Format_RGB32);
        photo.fill(color);
        QBuffer png;
        photo.save(&png, "png");
        return practice::HttpReply{.body = png.data()};
    });
    mobileConfig["dealerUrl"] = photos.url() + "{$dealderID}";
    mobileConfig["fileDomain"] = photos.url("/policy.xml");
    openLobby();
    // Waits for the photo, since the transfer does not follow the test's clock, and then samples a
    // pixel to learn whose photo it is.
    const auto shows = [&](const QString& tile, QColor color) {
        return eventually([&] { return isShown(tile + "/photo"); }) &&
               stage.grabWindow().pixelColor(item(tile + "/photo").mapToScene({110, 140}).toPoint()) == color;
    };

    // Table 2 gets an address that fails and stays without a photo; table 99 is not listed and is
    // ignored.
    server.main().send("receiveImgDealerUpdate", {"1#red@2#nobody@3#blue@99#red"});
    EXPECT_TRUE(shows("table1", Qt::red));
    EXPECT_TRUE(shows("table3", Qt::blue));
    EXPECT_EQ(asked.first(), "/policy.xml");

    // The old photo must vanish at once. The next dealer is announced before blue has been shown,
    // and a late blue must not take the place of yellow.
    emit link().eUpdateDealerImage("1", photos.url("/blue"));
    EXPECT_FALSE(isShown("table1/photo"));
    emit link().eUpdateDealerImage("1", photos.url("/yellow"));
    EXPECT_TRUE(shows("table1", Qt::yellow));
    EXPECT_FALSE(isShown("table2/photo"));
}

TEST_F(Lobby, LeavingEndsEverythingThatRuns) {
    openLobby();
    // Starts a countdown, opens the range list with its closing delay and sets a page moving, so
    // that leaving has all three to end.
    startBetting("1", 20);
    tap("table1/btnPlay");
    swipe({900, 450}, {400, 450});
    tap("btnBack");
    EXPECT_FALSE(isShown("mainLobby"));

    // A message that arrives after the exit must not start a timer either.
    startBetting("1", 20);
    EXPECT_EQ(clock.pendingTimers(), 0);
}

class LobbyInLanguage : public Lobby, public testing::WithParamInterface<const char*> {};

TEST_P(LobbyInLanguage, ShowsItsTextsAndTitles) {
    const QString letter = GetParam();
    startUp["lang"] = letter;
    openLobby();
    const QString cards = "100110100000000000201200000000000000130000000000000000200222200200200200"
                          "100102000000000200";
    // The number of copies varies with the table to give roads of different lengths: table 3 gets
    // 30 cells, tables 1 and 4 get 60, and table 8 gets 90.
    for (const int table : {1, 3, 4, 8})
        sendRoad(table, 120 + table, 48, bigRoad(cards.repeated(table % 3 + 1)));
    sendRoad(5, 3, 112,
             "014"
             "3215001904210225173406271336");
    sendRoad(6, 1, 9, "1-2;2-4;3-1;4-3;5-3;6-0;7-2;8-2;9-1;");
    sendRoad(7, 1, 4, "1-123;2-456;3-226;4-531;");
    startBetting("1", 25);
    startBetting("5", 30);
    advance(8s);

    EXPECT_EQ(textOf("lbWelcome"), shown("msgWelcome"));
    EXPECT_EQ(textOf("table3/tfName"), shown("bi").toUpper() + " B01");
    EXPECT_EQ(textOf("table3/lbShoe"), shown("lbShoe"));
    EXPECT_EQ(textOf("table3/lbPlay"), shown("lbPlay"));
    // T has no title of its own, so none of the three may show for it.
    for (const QString titled : {"E", "G", "V"})
        EXPECT_EQ(isShown("filterRO/itemRO/title" + titled), titled == letter);
    shot("lobby-" + letter);

    swipeLeft();
    tap("table4/btnPlay");
    // The roulette text announces 014 numbers and holds 28 digits, two for each cell.
    EXPECT_EQ(cellsOf("table5/routeRO"), 14);
    EXPECT_EQ(cellsOf("table6/routeSD"), 9);
    shot("lobby-ranges-" + letter);

    swipeLeft();
    // Four results of three symbols each make 12 cells.
    EXPECT_EQ(cellsOf("table7/routeHC"), 12);
    EXPECT_EQ(cellsOf("table8/routeBA"), 90);
    stage.resize(2560, 1440);
    settle();
    shot("lobby-large-" + letter);
}

INSTANTIATE_TEST_SUITE_P(, LobbyInLanguage, testing::Values("E", "G", "V", "T"));

} // namespace
} // namespace orvane::lobby
