/*
 * Builds the tiles from table records, lines them up on a strip that a SwipePager moves, and
 * passes later updates to the tiles by table id. viewTableList makes the tiles without giving them
 * a place; viewFilterTable lays them out, so it has to follow each new list. laidOut holds the
 * tiles that showTilesInWindow may show, while updates go through tableArray and so reach hidden
 * tiles too. addTile reads the resource's strings, so setManageResource has to come before a list
 * that yields tiles.
 */
#include "main/lobby/panel/LobbyTableControl.h"

#include "main/game/control/SwipePager.h"
#include "main/lobby/panel/LobbyTableItem.h"
#include "main/manage/ManageResource.h"

namespace orvane::lobby {

using game::control::SwipePager;

namespace {

// A page is 3 * 425 = 1275 wide, 5 more than this window.
constexpr QSizeF windowSize{1270, 450};
constexpr int tilesPerPage = 3;
constexpr Millis slideTime = 2s;

// Rounds up, so a part-filled page counts: 7 tiles give (7 + 2) / 3 = 3 pages, and no tiles give
// 0.
unsigned pagesFor(qsizetype tiles) {
    return unsigned((tiles + tilesPerPage - 1) / tilesPerPage);
}

} // namespace

LobbyTableControl::LobbyTableControl()
    : containerTable(place<SwipePager>("containerTable", {}, tilesPerPage * WIDTH, slideTime)) {
    setSize(windowSize);
    setClip(true);
    // Each move of the strip decides anew which tiles are drawn.
    connect(&containerTable, &QQuickItem::xChanged, this, &LobbyTableControl::showTilesInWindow);
}

void LobbyTableControl::viewTableList(const QList<fms::TableRecord>& records, unsigned limit) {
    // These pointers are about to dangle. Were they kept, a move of the strip could reach deleted
    // tiles.
    laidOut.clear();
    // At once, or a burst of lists would hold the tiles of all of them.
    for (LobbyTableItem* tile : std::as_const(tableArray))
        tile->setParentItem(nullptr);
    qDeleteAll(std::exchange(tableArray, {}));
    // With 10 records and a limit of 2, records 0 to 7 get tiles. A limit as large as the list
    // gives none.
    for (qsizetype i = 0; i + limit < records.size(); ++i)
        addTile(records[i]);

    // Until the first layout the tiles lie on top of each other, so only the last needs drawing.
    if (!tableArray.isEmpty())
        laidOut = {tableArray.last()};
    containerTable.jumpTo(0, pagesFor(records.size()));
    showTilesInWindow();
    emit eDrawTableComplete();
}

void LobbyTableControl::viewFilterTable(const QString& type) {
    const auto hasType = [&](const LobbyTableItem* tile) { return tile->tableType == type; };
    // Decided before the loop, because the first tile's place already depends on it.
    const bool showsAll = std::ranges::none_of(tableArray, hasType);

    laidOut.clear();
    for (LobbyTableItem* tile : std::as_const(tableArray)) {
        // Tiles made since the last viewBetRange have no ranges yet and receive them here.
        tile->betRange.viewRange(betRangeArray);
        if (showsAll || hasType(tile)) {
            // The count of tiles placed so far gives the next place: of types BA, DT, BA, the
            // filter "BA" puts the first at 0 and the third at 425.
            tile->setX(WIDTH * qreal(laidOut.size()));
            laidOut.append(tile);
        } else {
            // showTilesInWindow skips tiles that are not in laidOut, so this one must be hidden
            // here.
            tile->setVisible(false);
        }
    }
    containerTable.jumpTo(0, pagesFor(laidOut.size()));
    // Needed even after the jump: if the strip's x did not change, no xChanged is emitted.
    showTilesInWindow();
}

void LobbyTableControl::viewCountDown(const fms::StartStop& record) {
    for (LobbyTableItem* tile : tilesOf(record.id)) {
        if (record.isStart())
            tile->countDown.doStart(unsigned(record.second));
        else
            tile->countDown.doStop();
    }
}

void LobbyTableControl::viewDealerImage(const QList<fms::DealerImage>& images) {
    // The record's dealerId is compared with the tiles' table ids.
    for (const fms::DealerImage& image : images)
        updateDealerImage(image.dealerId, image.dealerUrl);
}

void LobbyTableControl::updateDealerImage(const QString& tableId, const QString& address) {
    for (LobbyTableItem* tile : tilesOf(tableId))
        tile->dealerImage.viewDealerImage(address);
}

void LobbyTableControl::viewTableRoute(const fms::TableRouteInfo& route) {
    for (LobbyTableItem* tile : tilesOf(route.gameId)) {
        tile->viewShoeDeal(route.gameSet, route.gameNo);
        tile->viewRoute(route.gameRouteType2);
    }
}

void LobbyTableControl::viewBetRange(const QJsonArray& currencies) {
    // Kept as well as shown, so that viewFilterTable can hand the ranges to tiles made later.
    betRangeArray = offeredRanges(currencies);
    for (LobbyTableItem* tile : std::as_const(tableArray))
        tile->betRange.viewRange(betRangeArray);
}

void LobbyTableControl::onRemoved() {
    if (resource)
        resource->startGCCycle();
}

void LobbyTableControl::addTile(const fms::TableRecord& record) {
    auto& tile = containerTable.place<LobbyTableItem>("table" + record.gameId, {}, record);
    // Stays hidden until a layout gives it a place.
    tile.setVisible(false);
    tile.setLanguage(resource->hash);
    connect(&tile.betRange, &LobbyBetRange::eRangeSelected, this, &LobbyTableControl::eJoinGame);
    tableArray.append(&tile);
}

QList<LobbyTableItem*> LobbyTableControl::tilesOf(const QString& tableId) const {
    QList<LobbyTableItem*> tiles;
    std::ranges::copy_if(tableArray, std::back_inserter(tiles),
                         [&](const LobbyTableItem* tile) { return tile->tableId == tableId; });
    return tiles;
}

void LobbyTableControl::showTilesInWindow() {
    for (LobbyTableItem* tile : std::as_const(laidOut)) {
        // A tile's x counts from the strip's edge, so the strip's own x is added. With the strip
        // at -1275, the tile at 1275 stands at 0 and shows.
        const qreal left = containerTable.x() + tile->x();
        tile->setVisible(left < width() && left + tile->width() > 0);
    }
}

} // namespace orvane::lobby
