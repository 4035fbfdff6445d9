#pragma once

#include "main/game/control/route/RoadCell.h"

/// Road texts as placed cells. The bowl tables draw the same roads as the lobby, at their own pitch.
namespace orvane::lobby {

/// From a big-road block: a count, one character that is not read, and cells of three characters.
game::control::RoadCells baccaratCells(const QString& text);

/// From big-road cells joined by "-". An empty place makes no cell.
game::control::RoadCells dragonTigerCells(const QString& text);

/// Runs of even and odd rounds, the oldest first.
game::control::RoadCells sedieCells(const QString& text);

/// Runs of one colour, the newest first.
game::control::RoadCells rouletteCells(const QString& text);

/// A column for each round, the oldest first, with a row for each die.
game::control::RoadCells holoCrabCells(const QString& text);

} // namespace orvane::lobby
