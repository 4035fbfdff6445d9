/*
 * Converts road texts into lists of cells, each taking its marks from an icon struct. Baccarat and
 * Dragon Tiger cells are placed by their index in the text, Sedie and Roulette cells by
 * layOutRuns, and the dice by round and position.
 */
#include "main/lobby/panel/route/RoadLayouts.h"

#include "main/fms/RouteGrid.h"
#include "main/game/control/route/RoadText.h"
#include "main/game/control/route/RouletteNumbers.h"
#include "main/lobby/panel/route/icon/LobbyIcons.h"

namespace orvane::lobby {

using namespace game::control;

RoadCells baccaratCells(const QString& text) {
    RoadCells cells;
    const fms::RouteGrid grid = fms::bigRoadCells(text);
    for (qsizetype i = 0; i < grid.size(); ++i)
        cells.push_back(LobbyIconBA(grid[i].digits()).at(i));
    return cells;
}

RoadCells dragonTigerCells(const QString& text) {
    RoadCells cells;
    const QStringList codes = roadEntries(text);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        // A skipped entry still uses up its index, so later cells keep their places: "100-000-200"
        // gives cells at 0 and 2.
        if (!codes[i].startsWith('0'))
            cells.push_back(LobbyIconDT(codes[i]).at(i));
    }
    return cells;
}

RoadCells sedieCells(const QString& text) {
    RoadCells cells;
    for (const QString& value : roadEntries(text))
        cells.push_back(LobbyIconSD(value));
    // Runs are formed from neighbours in the list, so the cells must already be in the order of
    // the rounds.
    return layOutRuns(std::move(cells));
}

RoadCells rouletteCells(const QString& text) {
    RoadCells cells;
    for (const unsigned number : newestNumbersFirst(text))
        cells.push_back(LobbyIconRO(number));
    return layOutRuns(std::move(cells));
}

RoadCells holoCrabCells(const QString& text) {
    RoadCells cells;
    const QStringList rounds = roadEntries(text);
    for (int column = 0; column < rounds.size(); ++column) {
        // A character that is no face still gets a cell, without marks, so the others keep their
        // rows. In rounds "123" and "456", the 4 lands in column 1, row 0.
        for (int row = 0; row < rounds[column].size(); ++row) {
            RoadCell& cell = cells.emplace_back(LobbyIconHC(rounds[column][row]));
            cell.column = column;
            cell.row = row;
        }
    }
    return cells;
}

} // namespace orvane::lobby
