#pragma once

#include "main/game/control/route/RoadGrid.h"

namespace orvane::game::roulette {

/// A cell of the colour road: a number in a ring of its colour.
struct RoRouteIcon : control::RoadCell {
    explicit RoRouteIcon(unsigned number);
};

/// The table's latest numbers in runs of one colour, the latest run leftmost.
class RoRouteControl : public platform::Clip {
public:
    static constexpr qreal ICON_SIZE = 28;

    RoRouteControl() : Clip("main/game/roulette/control/route/RoRouteControl") {}
    void viewRoute(const QString& roadText);

private:
    control::RoadGrid& container = mount<control::RoadGrid>("container", ICON_SIZE);
};

} // namespace orvane::game::roulette
