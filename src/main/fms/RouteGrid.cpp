/*
 * Cuts roads out of server texts in which each count fixes where the next part begins. cardRoadsAt
 * splits a card game's text into beads, big road and derived roads, and the grid readers then turn
 * the latter two into cells. Games without cards skip the grids and get their entries joined by
 * "-".
 */
#include "main/fms/RouteGrid.h"

#include "libs/core/Numbers.h"
#include "libs/core/Utilities.h"
#include "main/fms/Limits.h"

namespace orvane::fms {

using libs::slice;

namespace {

constexpr int countLength = 3;
constexpr int cellLength = 3;
constexpr int pairLength = 2;
constexpr int bigRoadHeader = countLength + 1;
/// Where the road begins in the status of a game without cards.
constexpr int roadPosition = 38;
/// Where the count of beads stands in the status of a card game, and in the reply to an ask.
constexpr int beadsInStatus = 52;
constexpr int beadsInAskReply = 1;

/// Three characters can also spell "-12" or "9e8", which are no counts.
int countAt(const QString& text, qsizetype position) {
    // An unusable count becomes 0, so offsets computed from it never run backwards.
    const int count = libs::toInt(slice(text, position, countLength));
    return count >= 0 && count <= 999 ? count : 0;
}

RouteGrid readCells(int count, const QString& cells) {
    // The result is compared with character offsets, not cell numbers, and is searched for with
    // the full count. If it lies beyond the 222 cells kept, no cell is flagged.
    const int last = libs::Utilities::findLastResult(count, cells);
    RouteGrid grid(std::min(count, maxRouteCells));
    for (int at = 0; RouteCell & cell : grid) {
        cell = {slice(cells, at, 1), slice(cells, at + 1, 1), slice(cells, at + 2, 1), at == last};
        at += cellLength;
    }
    return grid;
}

// With a bead count of 10 at position 52, the beads take 20 characters from 55 and the big road
// starts at 75. A count of 5 there makes a block of 19, so the derived roads start at 94.
CardRoads cardRoadsAt(const QString& text, int position) {
    const int beadsAt = position + countLength;
    const int beadsLength = pairLength * countAt(text, position);
    const int blockAt = beadsAt + beadsLength;
    const int blockLength = bigRoadHeader + cellLength * countAt(text, blockAt);
    return {slice(text, beadsAt, beadsLength), slice(text, blockAt, blockLength),
            slice(text, blockAt + blockLength)};
}

QStringList latestRounds(const QStringList& rounds) {
    // last must not be asked for more entries than there are.
    return rounds.last(std::min(rounds.size(), limits::rounds));
}

} // namespace

RouteGrid bigRoadCells(const QString& block) {
    return readCells(countAt(block, 0), slice(block, bigRoadHeader));
}

RouteGrid derivedSection(const QString& text, int index) {
    int at = 0;
    // Sections have no index, so the earlier ones are stepped over by their counts: after 2 cells,
    // section 1 starts at 9.
    for (int section = 0; section < index; ++section)
        at += countLength + cellLength * std::min(countAt(text, at), maxRouteCells);
    const int count = countAt(text, at);
    return readCells(count, slice(text, at + countLength, cellLength * count));
}

CardRoads CardRoads::ofStatus(const QString& text) {
    return cardRoadsAt(text, beadsInStatus);
}

CardRoads CardRoads::ofAskReply(const QString& text) {
    return cardRoadsAt(text, beadsInAskReply);
}

QString bowlRoad(const QString& text) {
    QString items = slice(text, roadPosition);
    // Without this, a closing ";" would add an empty round: "1-3;2-0;" gives "3-0".
    items.chop(1);
    QStringList entries;
    for (const QString& item : latestRounds(items.split(';')))
        entries.append(item.split('-').value(1, "undefined").left(limits::resultLength));
    return entries.join('-');
}

QString rouletteRoad(const QString& text) {
    constexpr int shown = 60;
    const int count = countAt(text, roadPosition);
    QString numbers = slice(text, roadPosition + countLength);
    // A count of 75 skips 15 numbers, or 30 characters, and takes the next 120.
    if (count > shown)
        numbers = slice(numbers, pairLength * (count - shown), pairLength * shown);
    return latestRounds(pairsOf(numbers)).join('-');
}

QStringList pairsOf(const QString& text) {
    QStringList pairs;
    // An odd last character is dropped, which also keeps sliced within the text.
    for (qsizetype at = 0; at + pairLength <= text.size(); at += pairLength)
        pairs.append(text.sliced(at, pairLength));
    return pairs;
}

} // namespace orvane::fms
