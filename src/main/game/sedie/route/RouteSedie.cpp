/*
 * Draws the road of rounds and marks one of its corners; each redraw hides the marker, so
 * `initCorner` must follow to show it again.
 */
#include "main/game/sedie/route/RouteSedie.h"

#include "main/lobby/panel/route/RoadLayouts.h"

namespace orvane::game::sedie {

void RouteSedie::viewRoute(const QString& route) {
    cornerIcon.initialize(false);
    cells.setCells(lobby::sedieCells(route));
}

void RouteSedie::initCorner(const QString& side) {
    cornerIcon.initialize(true);
    const QString name = side.toLower();
    if (name == "left" || name == "center") {
        cornerIcon.position(0, 0);
        // Undoes the half turn that an earlier "right" may have left.
        cornerIcon.setRotation(0);
    } else if (name == "right") {
        // Just beyond the window's bottom-right corner.
        cornerIcon.position(ROUTE_WIDTH + 10, ROUTE_HEIGHT + 10);
        cornerIcon.setRotation(180);
    }
}

} // namespace orvane::game::sedie
