/*
 * Turns roads into the text a server sends, and drawn roads and markers back into plain strings
 * that a test can compare.
 */
#include "support/CardTables.h"

namespace orvane::test {

using namespace game::control;

namespace {

// Counts cells, not characters: 12 beads give "012", whatever their width.
QString countOf(const QStringList& cells) {
    return QString::number(cells.size()).rightJustified(3, '0');
}

} // namespace

QString describe(const RoadCell& cell) {
    QStringList words;
    for (const Mark& mark : cell.marks)
        words << mark.name;
    // Joining puts a space before an empty label, which the trim removes: "banker " becomes
    // "banker".
    return (words << cell.label).join(' ').trimmed();
}

QString CardRoadsText::text() const {
    // The big road alone has an extra "0" between its count and its cells.
    QString text = countOf(beads) + beads.join("") + countOf(bigRoad) + '0' + bigRoad.join("");
    for (const QStringList& section : derived)
        text += countOf(section) + section.join("");
    return text;
}

ScriptedCardTable::ScriptedCardTable() {
    // Takes effect only if set before `logIn`, which sends the configuration.
    mobileConfig["cardDelay"] = "1";
    mobileConfig["resultDelay"] = "3";
}

void ScriptedCardTable::sendStatus(const CardRoadsText& roads) {
    constexpr int headerLength = 52;
    send("setBetStatus", {QString(headerLength, '0') + roads.text(), tableId});
}

QStringList ScriptedCardTable::cellsOf(const QString& road) {
    QStringList cells;
    for (const RoadCell& cell : named<RoadGrid>(road).cells())
        cells << describe(cell);
    return cells;
}

QStringList ScriptedCardTable::lit(const QString& resultControl) {
    QStringList names;
    for (const QQuickItem* marker : named<ResultMarkers>(resultControl).partsOf()) {
        if (marker->isVisible())
            names << marker->objectName();
    }
    // Sorted so that the order of the parts in the control doesn't matter.
    names.sort();
    return names;
}

} // namespace orvane::test
