#pragma once

#include "main/game/control/route/RoadGrid.h"
#include "support/Tables.h"

namespace orvane::test {

/// A road cell as its marks from the bottom up and then its label: "banker playerP B".
QString describe(const game::control::RoadCell& cell);

/// The roads of a card game as the server writes them. Beads have two characters and cells three.
struct CardRoadsText {
    QStringList beads;
    QStringList bigRoad;
    std::array<QStringList, 3> derived;

    QString text() const;
};

/// At a card table of a scripted server that holds cards back for 1 s and results for 3 s.
class ScriptedCardTable : public ScriptedTable {
protected:
    ScriptedCardTable();

    void deal(int slot, int card) { send("setCardResult", {card, slot}); }
    void sendStatus(const CardRoadsText& roads);

    /// What the road of this name draws steadily, each cell as `describe` writes it.
    QStringList cellsOf(const QString& road);
    /// The names of the markers that are lit in the result control of this name, sorted.
    QStringList lit(const QString& resultControl);
};

} // namespace orvane::test
