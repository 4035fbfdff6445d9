#pragma once

#include "main/game/control/card/RoadBoard.h"

namespace orvane::game::dragontiger {

/// A bead: the winner's disc under its title, which keeps the case of the language file.
struct IconDTType1 : control::RoadCell {
    IconDTType1(const QString& beadCode, const control::HashData& hash);
};

/// A cell of the big road: the winner's ring and the ties that followed it.
struct IconDTType2 : control::RoadCell {
    explicit IconDTType2(const fms::RouteCell& cell);
};

/// The five roads of a Dragon Tiger shoe.
class RouteDragonTiger : public control::RoadBoard {
public:
    RouteDragonTiger();
};

} // namespace orvane::game::dragontiger
