/*
 * Places each cell from the position of the one before it, in a single pass.
 */
#include "main/game/control/route/RoadCell.h"

namespace orvane::game::control {

RoadCells layOutRuns(RoadCells cells) {
    const RoadCell* previous = nullptr;
    for (RoadCell& cell : cells) {
        // Marks A, A, B land at rows 0 and 1 of column 0, then row 0 of column 1.
        const bool goesDown = previous && previous->row + 1 < RoadCell::MAX_ROW &&
                              previous->marks.value(0).name == cell.marks.value(0).name;
        cell.row = goesDown ? previous->row + 1 : 0;
        cell.column = previous ? previous->column + (goesDown ? 0 : 1) : 0;
        previous = &cell;
    }
    return cells;
}

} // namespace orvane::game::control
