#pragma once

#include "main/game/control/card/RoadBoard.h"

namespace orvane::game::bacarat {

/// A bead: the winner's disc under its initial, with a dot for each pair.
struct IconBAType1 : control::RoadCell {
    IconBAType1(const QString& beadCode, const control::HashData& hash);
};

/// A cell of the big road: the winner's ring with its pairs and the ties that followed it.
struct IconBAType2 : control::RoadCell {
    explicit IconBAType2(const fms::RouteCell& cell);
};

/// The five roads of a Baccarat shoe.
class RouteBacarat : public control::RoadBoard {
public:
    RouteBacarat();
};

} // namespace orvane::game::bacarat
