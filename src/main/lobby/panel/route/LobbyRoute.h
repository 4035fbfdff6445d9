/*
 * Turns a road text into cells and draws them on a grid of fixed size. Each subclass only chooses
 * a layout function, the background art with its icon size, and the end of the road to keep;
 * viewRoute then runs the same way for all of them.
 */
#pragma once

#include "main/game/control/route/RoadGrid.h"
#include "main/lobby/panel/route/RoadLayouts.h"

namespace orvane::lobby {

/// The road thumbnail of a table tile. Each game family has its own, below.
class LobbyRoute : public platform::Clip {
public:
    // Both icon sizes divide this area evenly: 22.5 goes 18 times into the width and 6 times into
    // the height, 45 goes 9 and 3 times.
    static constexpr qreal ROUTE_WIDTH = 405;
    static constexpr qreal ROUTE_HEIGHT = 135;

    /// Replaces the drawing.
    void viewRoute(const QString& text) { grid.setCells(layout(text)); }
    const game::control::RoadGrid& road() const { return grid; }

protected:
    using Layout = game::control::RoadCells (*)(const QString&);
    using Keep = game::control::RoadGrid::Keep;

    struct Paper {
        const char* art;
        qreal ICON_SIZE;
    };
    static constexpr Paper graphicRoute{"main/lobby/panel/route/GraphicRoute", 22.5};
    static constexpr Paper graphicRouteHC{"main/lobby/panel/route/GraphicRouteHC", 45};

    LobbyRoute(Layout layout, Paper paper, Keep newestEnd)
        : Clip(paper.art), layout(layout), grid(add<game::control::RoadGrid>(paper.ICON_SIZE, newestEnd)) {
        grid.setSize({ROUTE_WIDTH, ROUTE_HEIGHT});
    }

private:
    // A plain function pointer, so a layout can carry no state and works from the text alone.
    Layout layout;
    game::control::RoadGrid& grid;
};

// Also serves the types "BI" and "TL", which LobbyTableItem maps to it.
struct LobbyRouteBAType2 : LobbyRoute {
    LobbyRouteBAType2() : LobbyRoute(baccaratCells, graphicRoute, Keep::Right) {}
};

struct LobbyRouteDTType2 : LobbyRoute {
    LobbyRouteDTType2() : LobbyRoute(dragonTigerCells, graphicRoute, Keep::Right) {}
};

struct LobbyRouteSDType2 : LobbyRoute {
    LobbyRouteSDType2() : LobbyRoute(sedieCells, graphicRoute, Keep::Right) {}
};

// Keeps the left end, unlike the others, because rouletteCells puts the newest number first.
struct LobbyRouteROType2 : LobbyRoute {
    LobbyRouteROType2() : LobbyRoute(rouletteCells, graphicRoute, Keep::Left) {}
};

struct LobbyRouteHCType2 : LobbyRoute {
    LobbyRouteHCType2() : LobbyRoute(holoCrabCells, graphicRouteHC, Keep::Right) {}
};

} // namespace orvane::lobby
