#pragma once

#include "practice/rules/Game.h"

namespace orvane::practice::roulette {

/// Single-zero Roulette with every position of the board.
Game game();

} // namespace orvane::practice::roulette
