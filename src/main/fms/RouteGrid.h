#pragma once

#include <QList>
#include <QString>

/// The readers of roads. A route grid is a count of three digits and then cells of three characters, column
/// by column.
namespace orvane::fms {

constexpr int routeRows = 6;
constexpr int maxRouteCells = 222;
constexpr int derivedRoads = 3;

/// One cell of a route grid. Each digit is one character, or empty where the server's text ended early.
struct RouteCell {
    /// The cell's code; "0" for an empty cell.
    QString oneDigit;
    QString twoDigit;
    QString threeDigit;
    /// The cell holds the latest result.
    bool lastCode = false;

    QString digits() const { return oneDigit + twoDigit + threeDigit; }
    bool operator==(const RouteCell&) const = default;
};

/// At most `maxRouteCells` cells, in grid order.
using RouteGrid = QList<RouteCell>;

/// The cells of a big-road block, in which one unused character follows the count.
RouteGrid bigRoadCells(const QString& block);

/// The cells of section `index` (0 to 2) of a derived-road text.
RouteGrid derivedSection(const QString& text, int index);

/// The roads of a card game, as they stand one after another in a server text.
struct CardRoads {
    QString beads;
    QString bigRoadBlock;
    QString derivedText;

    /// In a table status text or a lobby route text.
    static CardRoads ofStatus(const QString& text);
    /// In the reply to an ask or to a request for a future route.
    static CardRoads ofAskReply(const QString& text);
};

/// The road in a Sedie or fish-prawn-crab status: an entry a game, joined by "-". "undefined" when empty.
QString bowlRoad(const QString& text);

/// The road in a Roulette status: the latest 60 numbers, joined by "-".
QString rouletteRoad(const QString& text);

/// The whole pieces of two characters of `text`.
QStringList pairsOf(const QString& text);

} // namespace orvane::fms
