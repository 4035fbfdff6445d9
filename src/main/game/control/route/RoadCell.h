#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <vector>

namespace orvane::game::control {

/// Something that a road cell can show.
struct Mark {
    QString name;
    /// Below "art/main/game/control/", as in "route/ringRed".
    QString picture;
};

/// One place of a road and what it shows: marks from the bottom up, and a label over them.
struct RoadCell {
    static constexpr int MAX_ROW = 6;

    QList<Mark> marks;
    QString label;
    QColor labelColor = Qt::white;
    /// The cell of the road's latest result.
    bool lastCode = false;
    int column = 0;
    int row = 0;

    /// Takes the `index`-th place of a grid that is filled column by column.
    RoadCell& at(qsizetype index) {
        column = int(index / MAX_ROW);
        row = int(index % MAX_ROW);
        return *this;
    }
};

using RoadCells = std::vector<RoadCell>;

/// Places cells, in their order, as runs of the same first mark: each run starts a column, and one that
/// is longer than a column goes on at the top of the next.
RoadCells layOutRuns(RoadCells cells);

} // namespace orvane::game::control
