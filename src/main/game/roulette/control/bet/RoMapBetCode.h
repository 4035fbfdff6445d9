#pragma once

#include "main/game/control/bet/Bets.h"

namespace orvane::game::roulette {

/// The 157 bet positions: the layout id of each, its bet code, and its rate, which is the count of numbers
/// that it covers.
struct RoMapBetCode {
    /// In the order in which a bet order lists them.
    static const std::vector<control::Spot>& getArray();
};

} // namespace orvane::game::roulette
