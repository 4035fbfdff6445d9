/*
 * Draws the colour road: the text is read into numbers, newest first, each becomes a ringed icon,
 * and `layOutRuns` places the icons for the grid.
 */
#include "main/game/roulette/control/route/RoRouteControl.h"

#include "main/game/control/route/RouletteNumbers.h"

namespace orvane::game::roulette {

using namespace control;

namespace {

Mark discOf(NumberColor color) {
    // Green is tested first, so the line below has only red and black to tell apart.
    if (color == NumberColor::Green)
        return {"green", "route/haloGreen"};
    return color == NumberColor::Red ? Mark{"red", "route/haloRed"} : Mark{"black", "route/haloBlack"};
}

} // namespace

RoRouteIcon::RoRouteIcon(unsigned number) {
    marks = {discOf(colorOfNumber(number))};
    label = QString::number(number);
    labelColor = Qt::black;
}

void RoRouteControl::viewRoute(const QString& roadText) {
    RoadCells cells;
    for (const unsigned number : newestNumbersFirst(roadText))
        cells.push_back(RoRouteIcon(number));
    container.setCells(layOutRuns(std::move(cells)));
}

} // namespace orvane::game::roulette
