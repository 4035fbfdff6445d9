#pragma once

#include "main/game/control/route/RoadCell.h"

namespace orvane::lobby {

/// A Baccarat cell, from its three characters: winner, pairs and tie count.
struct LobbyIconBA : game::control::RoadCell {
    explicit LobbyIconBA(const QString& code);
};

/// A Dragon Tiger cell, from its three characters: winner, one that is not read, and tie count.
struct LobbyIconDT : game::control::RoadCell {
    explicit LobbyIconDT(const QString& code);
};

/// A Sedie round: its count of red coins on the mark for even or odd.
struct LobbyIconSD : game::control::RoadCell {
    explicit LobbyIconSD(const QString& value);

    /// An empty value is even, and one that is no number is odd.
    static bool isEven(const QString& value);
};

/// A Roulette number on the disc of its colour.
struct LobbyIconRO : game::control::RoadCell {
    explicit LobbyIconRO(unsigned number);
};

/// A fish-prawn-crab die. A character other than 1 to 6 shows no face.
struct LobbyIconHC : game::control::RoadCell {
    explicit LobbyIconHC(QChar face);
};

} // namespace orvane::lobby
