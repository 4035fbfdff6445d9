#pragma once

#include "main/game/control/Kit.h"
#include "main/game/control/route/RoadGrid.h"
#include "main/lobby/panel/route/RoadLayouts.h"

namespace orvane::game::holocrab {

/// The table's rounds, each a column of three faces.
class RouteHoloCrab : public control::Clip {
public:
    static constexpr qreal ICON_SIZE = 50;

    RouteHoloCrab() : Clip("main/game/holocrab/route/RouteHoloCrab") {}

    /// Replaces the drawing.
    void viewRoute(const QString& route) { cells.setCells(lobby::holoCrabCells(route)); }
    /// Leaves the road empty until the next drawing.
    void disposeRoute() { cells.setCells({}); }

private:
    control::RoadGrid& cells = mount<control::RoadGrid>("cells", ICON_SIZE, control::RoadGrid::Keep::Right);
};

} // namespace orvane::game::holocrab
