/*
 * Fills one table record from the server's fixed-position texts. Each game's setter reads the
 * header first and then only its own roads, so the roads of other games stay as they were. Card
 * games share setCardRoads, which keeps the last dealt big road apart from the one on show. An ask
 * overwrites only the latter, and the next card status puts the dealt one back.
 */
#include "main/fms/GameInfo.h"

#include "libs/core/Numbers.h"

namespace orvane::fms {

using libs::slice;
using libs::toInt;

namespace {

// Latest codes 1, 2 and 1 give "1-2-1"; a road without a flagged cell adds neither a code nor a
// dash.
QString latestCodes(const QString& derivedText) {
    QString codes;
    for (int section = 0; section < derivedRoads; ++section) {
        const RouteGrid cells = derivedSection(derivedText, section);
        const auto latest = std::ranges::find_if(cells, &RouteCell::lastCode);
        if (latest != cells.end())
            codes += (section == 0 ? "" : "-") + latest->oneDigit;
    }
    return codes;
}

} // namespace

void GameInfo::setGameInfoBA(const QString& status, const QString& tableId) {
    setHeader(status, tableId);
    setCardRoads(status, true);
}

void GameInfo::setGameInfoDT(const QString& status, const QString& tableId) {
    setHeader(status, tableId);
    setCardRoads(status, false);
}

void GameInfo::setGameInfoSD(const QString& status, const QString& tableId) {
    setHeader(status, tableId);
    gameRouteSedie = bowlRoad(status);
}

void GameInfo::setGameInfoHC(const QString& status, const QString& tableId) {
    setHeader(status, tableId);
    gameRouteHoloCrab = bowlRoad(status);
}

void GameInfo::setGameInfoRO(const QString& status, const QString& tableId) {
    setHeader(status, tableId);
    gameRouteRoulette = rouletteRoad(status);
}

void GameInfo::setAskRoute(const QString& reply) {
    const CardRoads roads = CardRoads::ofAskReply(reply);
    // A reply that ends before its big road leaves the shown one in place, while the derived roads
    // are replaced even by an empty text.
    if (!roads.bigRoadBlock.isEmpty())
        gameRouteType2 = bigRoadCells(roads.bigRoadBlock);
    gameRouteType3 = roads.derivedText;
}

void GameInfo::setFutureRoute(const QString& type, const QString& reply) {
    const QString codes = latestCodes(CardRoads::ofAskReply(reply).derivedText);
    futureType1 = type == "1" ? codes : QString();
    futureType2 = type == "2" ? codes : QString();
}

void GameInfo::setHeader(const QString& status, const QString& tableId) {
    gameId = toInt(tableId);
    gameName = slice(status, 1, 6);
    gameNo = toInt(slice(status, 21, 4));
    gameSet = toInt(slice(status, 25, 3));
}

void GameInfo::setCardRoads(const QString& status, bool marksPairs) {
    const CardRoads roads = CardRoads::ofStatus(status);
    gameRouteType1 = pairsOf(roads.beads);
    if (!roads.bigRoadBlock.isEmpty()) {
        statusBigRoad = bigRoadCells(roads.bigRoadBlock);
        // Dragon Tiger has no pairs to mark.
        if (!marksPairs) {
            for (RouteCell& cell : statusBigRoad)
                cell.twoDigit.clear();
        }
    }
    // Runs even when the status brought no big road, so that a preview does not stay on show.
    gameRouteType2 = statusBigRoad;
    gameRouteType3 = roads.derivedText;
}

} // namespace orvane::fms
