/*
 * Turns the hands of a shoe into the columns of the roads. Cards become beads, beads are cut into
 * runs of one winner, and the runs are laid out on a grid of six rows. A derived road compares the
 * lengths of runs, makes a bead of each comparison and sends these through the same layout.
 */
#include "practice/rules/Roads.h"

#include "practice/rules/Baccarat.h"

#include <utility>

namespace orvane::practice {

namespace {

/// Consecutive wins of one side.
using Run = std::vector<RoadCell>;

Winner higherOf(int banker, int player) {
    return banker == player ? Winner::Tie : banker > player ? Winner::Banker : Winner::Player;
}

std::vector<Run> runsOf(const std::vector<Bead>& beads) {
    std::vector<Run> runs;
    int openingTies = 0;
    for (const Bead& bead : beads) {
        if (bead.winner == Winner::Tie) {
            // A tie neither starts nor ends a run. Those before the first win are held back and
            // handed to it, so a shoe of ties alone gives no runs.
            ++(runs.empty() ? openingTies : runs.back().back().ties);
            continue;
        }
        if (runs.empty() || runs.back().back().bead.winner != bead.winner)
            runs.emplace_back();
        runs.back().push_back({bead, std::exchange(openingTies, 0)});
    }
    return runs;
}

/// A run goes down its column until it meets the floor or an earlier tail, and then turns right for good.
Road layOut(const std::vector<Run>& runs) {
    Road road;
    const auto isFree = [&road](std::size_t column, std::size_t row) {
        return row < roadRows && (column >= road.size() || road[column][row].bead.winner == Winner::None);
    };
    std::size_t start = 0;
    for (const Run& run : runs) {
        while (!isFree(start, 0))
            ++start;
        std::size_t column = start;
        std::size_t row = 0;
        for (const RoadCell& cell : run) {
            road.resize(std::max(road.size(), column + 1));
            road[column][row] = cell;
            // Eight wins on an empty road fill rows 0 to 5 of the first column, then row 5 of the
            // next two. Once the column has moved, the first test fails for the rest of the run.
            ++(column == start && isFree(column, row + 1) ? row : column);
        }
    }
    return road;
}

} // namespace

Bead beadOf(GameType type, const Outcome& cards) {
    using namespace baccarat;
    if (type == GameType::DragonTiger)
        return {higherOf(rankOf(cards[0]), rankOf(cards[1]))};
    return {higherOf(bankerPoints(cards), playerPoints(cards)),
            rankOf(cards[Banker1]) == rankOf(cards[Banker2]),
            rankOf(cards[Player1]) == rankOf(cards[Player2])};
}

Road bigRoad(const std::vector<Bead>& beads) {
    return layOut(runsOf(beads));
}

Road derivedRoad(const std::vector<Bead>& beads, std::size_t gap) {
    const std::vector<Run> runs = runsOf(beads);
    std::vector<Bead> marks;
    const auto mark = [&marks](bool repeats) {
        marks.push_back({repeats ? Winner::Banker : Winner::Player});
    };
    // A run's first hand compares the two runs before it, so the very first run with a partner has
    // no mark for it. A later hand gets a Player mark only where the partner has just ended. With
    // gap 1 and runs of 2 and 3, the second run's marks are Banker, as 2 is not 1, then Player.
    for (std::size_t run = gap; run < runs.size(); ++run) {
        if (run > gap)
            mark(runs[run - 1].size() == runs[run - 1 - gap].size());
        for (std::size_t depth = 1; depth < runs[run].size(); ++depth)
            mark(runs[run - gap].size() != depth);
    }
    return bigRoad(marks);
}

} // namespace orvane::practice
