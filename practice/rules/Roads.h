#pragma once

#include "practice/rules/Game.h"

#include <array>

namespace orvane::practice {

/// On the roads the Dragon is the Banker and the Tiger the Player. A derived road's red is the Banker too.
enum class Winner { None, Banker, Player, Tie, Dragon = Banker, Tiger = Player };

/// One hand of a card game.
struct Bead {
    Winner winner = Winner::None;
    bool bankerPair = false;
    bool playerPair = false;
};

Bead beadOf(GameType type, const Outcome& cards);

struct RoadCell {
    Bead bead;
    /// The ties that followed the hand.
    int ties = 0;
};

inline constexpr std::size_t roadRows = 6;
using RoadColumn = std::array<RoadCell, roadRows>;
using Road = std::vector<RoadColumn>;

/// Ties that open a shoe are noted on its first win.
Road bigRoad(const std::vector<Bead>& beads);

/// The road that compares each run of the big road with the one `gap` runs before it: 1, 2 or 3.
Road derivedRoad(const std::vector<Bead>& beads, std::size_t gap);

} // namespace orvane::practice
