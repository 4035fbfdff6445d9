/*
 * Draws the five roads of a card table and their ask previews. The bead plate lays out its beads
 * itself and keeps the last list, so that it can end a preview by redrawing; the big road and the
 * derived roads turn grids from the server into cells. A normal view updates all five, while an
 * ask view covers the four laid-out roads and leaves the bead preview to a separate call.
 */
#include "main/game/control/card/RoadBoard.h"

#include "libs/core/Numbers.h"

namespace orvane::game::control {

namespace {
constexpr qreal beadPitch = 25;
constexpr qreal gridPitch = 12.5;
} // namespace

BeadPlate::BeadPlate(int columns) : RoadGrid(beadPitch), columns(columns) {}

void BeadPlate::viewRoute(const QStringList& beads) {
    road = beads;
    draw(beads);
}

void BeadPlate::viewAskRoute(const QString& side) {
    // A second ask during a preview is ignored, so the running one keeps its full time.
    if (preview.isActive() || (side != "1" && side != "2") || (!road && !previewsBeforeFirstRoad()))
        return;
    // Side "2" adds the bead "20". It goes into a copy, so `road` still holds only the real beads.
    draw(road.value_or(QStringList()) << side + '0');
    blinkLatest(Blink::FirstMark);
    preview.start(blinkTime, [this] { draw(road.value_or(QStringList())); });
}

void BeadPlate::draw(const QStringList& beads) {
    constexpr int rows = RoadCell::MAX_ROW;
    // The division rounds up. If there are 6 rows and 10 columns, 63 beads need 11 columns, so one
    // is dropped and drawing starts at index 6.
    const qsizetype columnsTooMany = std::max<qsizetype>((beads.size() + rows - 1) / rows - columns, 0);
    RoadCells cells;
    for (const QString& bead : beads.sliced(columnsTooMany * rows))
        cells.push_back(cellFor(bead, hash).at(std::ssize(cells)));
    if (!cells.empty())
        cells.back().lastCode = true;
    setCells(std::move(cells));
}

LaidOutRoad::LaidOutRoad() : RoadGrid(gridPitch) {}

void LaidOutRoad::viewRoute(const fms::RouteGrid& grid, View view) {
    RoadCells cells;
    for (qsizetype index = 0; index < grid.size(); ++index) {
        if (grid[index].oneDigit == "0")
            continue;
        // The position comes from the grid index, not from the count of cells, so skipped empty
        // cells leave their gaps.
        cells.push_back(cellFor(grid[index]).at(index));
        cells.back().lastCode = grid[index].lastCode;
    }
    setCells(std::move(cells));
    if (view == View::Ask)
        blinkLatest(Blink::WholeCell);
}

RoadCell DerivedRoad::cellFor(const fms::RouteCell& cell) const {
    const int code = libs::toInt(cell.oneDigit);
    // Codes count from 1, so "2" picks marks[1]. A code outside the list gives a default cell.
    return code >= 1 && code <= marks.size() ? RoadCell{.marks = {marks[code - 1]}} : RoadCell();
}

void RoadBoard::viewRoute(const QStringList& beads, const fms::RouteGrid& bigRoadCells,
                          const QString& derivedText) {
    beadPlate->viewRoute(beads);
    viewGrids(bigRoadCells, derivedText, LaidOutRoad::View::Normal);
}

void RoadBoard::viewAskRoute(const fms::RouteGrid& bigRoadCells, const QString& derivedText) {
    viewGrids(bigRoadCells, derivedText, LaidOutRoad::View::Ask);
}

void RoadBoard::viewGrids(const fms::RouteGrid& bigRoadCells, const QString& derivedText,
                          LaidOutRoad::View view) {
    bigRoad->viewRoute(bigRoadCells, view);
    for (int section = 0; section < fms::derivedRoads; ++section)
        derivedRoads.at(section)->viewRoute(fms::derivedSection(derivedText, section), view);
}

} // namespace orvane::game::control
