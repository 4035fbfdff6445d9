#pragma once

#include "main/game/control/Kit.h"

namespace orvane::game::sedie {

/// How often each count of red coins, and even and odd, came up on the road.
class SedieInfo : public control::Clip {
public:
    SedieInfo() : Clip("main/game/sedie/route/SedieInfo") {}

    void viewInfo(const QString& route);
};

} // namespace orvane::game::sedie
