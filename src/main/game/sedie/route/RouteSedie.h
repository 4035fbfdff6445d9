#pragma once

#include "main/game/control/Kit.h"
#include "main/game/control/route/RoadGrid.h"

namespace orvane::game::sedie {

/// A bracket on a corner of the road. It starts hidden.
struct CornerIcon : control::Clip {
    explicit CornerIcon(QQuickItem& art) : Clip(art) { setVisible(false); }
};

/// The table's rounds as runs of even and odd counts of red coins.
class RouteSedie : public control::Clip {
public:
    static constexpr qreal ICON_SIZE = 25;
    /// The window on the cells, which stand 5 px in from the edge.
    static constexpr qreal ROUTE_WIDTH = 350;
    static constexpr qreal ROUTE_HEIGHT = 150;

    RouteSedie() : Clip("main/game/sedie/route/RouteSedie") {}

    /// Replaces the drawing and hides the corner marker.
    void viewRoute(const QString& route);
    /// Shows the corner marker. A side other than "left", "center" and "right" does not move it.
    void initCorner(const QString& side);

private:
    CornerIcon& cornerIcon = wrap<CornerIcon>("cornerIcon");
    control::RoadGrid& cells = mount<control::RoadGrid>("cells", ICON_SIZE, control::RoadGrid::Keep::Right);
};

} // namespace orvane::game::sedie
