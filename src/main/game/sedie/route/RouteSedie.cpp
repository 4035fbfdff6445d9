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
        cornerIcon.setRotation(0);
    } else if (name == "right") {
        cornerIcon.position(width(), height());
        cornerIcon.setRotation(180);
    }
}

} // namespace orvane::game::sedie
