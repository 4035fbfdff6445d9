/*
 * Checks how lobby thumbnails turn the text of past results into cells, and how far they scroll.
 * The layout functions are called directly and their cells written out as one line of text, which
 * is compared with the expected line. The scrolling test builds real thumbnails on a stage and
 * reads the road's offset after a text was shown.
 */
#include "main/lobby/panel/route/LobbyRoute.h"
#include "support/Fixtures.h"

namespace orvane::lobby {
namespace {

using game::control::RoadCells;

/// Each cell as "column,row:marks=label".
QString describe(const RoadCells& cells) {
    QStringList words;
    for (const auto& cell : cells) {
        QStringList marks;
        // Skips the first four characters of the name without looking at them, so it relies on
        // icon being the prefix.
        for (const auto& mark : cell.marks)
            marks.append(mark.name.mid(qstrlen("icon")));
        // A cell without marks still appears, as in 0,2: with nothing after the colon, which tells
        // a blank cell from one that was not made.
        words.append(QString("%1,%2:%3").arg(cell.column).arg(cell.row).arg(marks.join('+')) +
                     (cell.label.isEmpty() ? "" : '=' + cell.label));
    }
    return words.join(' ');
}

QString repeated(const QString& entries, int times) {
    return QStringList(times, entries).join('-');
}

TEST(RoadLayouts, PlaceAndMarkTheCellsOfEachGame) {
    // Card roads fill columns of six, so a seventh entry stands at 1,0. In baccarat the digits
    // give the winner, the pairs and the ties: 236 is P with both pairs and T6. Its count must be
    // a number above zero. The even and odd road starts a new column when the kind changes or
    // after six cells. Roulette puts the newest number first, two to a column, so 32-15-00 begins
    // with 0.
    const struct {
        RoadCells (*layout)(const QString&);
        QString text;
        QString cells;
    } cases[] = {
        {baccaratCells, "", ""},
        {baccaratCells, "000#100", ""},
        {baccaratCells, "x01#100", ""},
        {baccaratCells, "007#113426000236507301200",
         "0,0:B+T3+BPair 0,1:PPair 0,2: 0,3:P+T6+BPair+PPair 0,4: 0,5:T1 1,0:P"},
        {baccaratCells, "003#1072", "0,0:B 0,1:P 0,2:"},

        {dragonTigerCells, "", ""},
        {dragonTigerCells, "100-000-212-301-403-000-130",
         "0,0:Dragon 0,2:Tiger+T2 0,3:Tiger+T1 0,4:Tiger 1,0:Dragon"},

        {sedieCells, "undefined", ""},
        {sedieCells, "0-2-4-2-0-4-2-3", "0,0:E=0 0,1:E=2 0,2:E=4 0,3:E=2 0,4:E=0 0,5:E=4 1,0:E=2 2,0:O=3"},
        {sedieCells, "1-x--02", "0,0:O=1 0,1:O=x 1,0:E 1,1:E=02"},

        {rouletteCells, "", ""},
        {rouletteCells, "undefined", ""},
        {rouletteCells, "32-15-00", "0,0:Green=0 1,0:Black=15 2,0:Red=32"},
        {rouletteCells, "10-11-05-36-xx-00",
         "0,0:Green=0 0,1:Green=0 1,0:Red=36 1,1:Red=5 2,0:Black=11 2,1:Black=10"},

        {holoCrabCells, "undefined", ""},
        {holoCrabCells, "123-476", "0,0:1 0,1:2 0,2:3 1,0:4 1,1: 1,2:6"},
    };
    for (const auto& [layout, text, cells] : cases)
        EXPECT_EQ(describe(layout(text)), cells) << text.toStdString();
}

using Thumbnails = test::StageTest;

TEST_F(Thumbnails, KeepTheNewestResultsInView) {
    platform::Clip& root = stage.root();
    // A column is 22.5 wide and 18 fit. 120 results make 20 columns, so the road moves by two, or
    // 45, while 300 results stop at 19 columns instead of 32. The 50 blank entries after 109 real
    // ones do not count: 19 columns move it by one. Roulette stays at 0 because its newest number
    // is already on the left.
    const struct {
        LobbyRoute& thumbnail;
        QString text;
        qreal offset;
    } cases[] = {
        {root.add<LobbyRouteBAType2>(), "108#" + QString("100").repeated(108), 0},
        {root.add<LobbyRouteBAType2>(), "120#" + QString("100").repeated(120), -45},
        {root.add<LobbyRouteBAType2>(), "300#" + QString("100").repeated(300), -19 * 22.5},
        {root.add<LobbyRouteDTType2>(), repeated("100", 109) + '-' + repeated("000", 50), -22.5},
        {root.add<LobbyRouteSDType2>(), repeated("1-2", 10), -45},
        {root.add<LobbyRouteHCType2>(), repeated("123", 10), -45},
        {root.add<LobbyRouteROType2>(), repeated("01-02", 30), 0},
    };
    for (const auto& [thumbnail, text, offset] : cases) {
        thumbnail.viewRoute(text);
        EXPECT_EQ(thumbnail.road().offset(), offset) << text.toStdString();
    }
}

} // namespace
} // namespace orvane::lobby
