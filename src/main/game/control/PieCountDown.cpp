/*
 * Runs a one-second timer that counts `left` down and sizes the pie by its share of `seconds`.
 */
#include "main/game/control/PieCountDown.h"

namespace orvane::game::control {

void PieCountDown::doStart(unsigned length) {
    seconds = left = length;
    tfSec.setText(QString::number(seconds));
    pie.setDegree(0); // The pie appears with the first tick.
    timer.repeat(1s, [this] { tick(); });
}

void PieCountDown::doStop() {
    timer.stop();
    tfSec.setText({});
    pie.setDegree(0);
}

void PieCountDown::tick() {
    // From 3, the ticks show 2, 1 and 0 at 240, 120 and 0 degrees, and the fourth ends here; a
    // length of 0 ends here on the first tick, before the division.
    if (left == 0) {
        // Stopping first lets `onRunOut` start a new count-down that is not then cancelled.
        doStop();
        onRunOut();
        return;
    }
    --left;
    tfSec.setText(QString::number(left));
    pie.setDegree(360.0 * left / seconds);
    onTick(left);
}

} // namespace orvane::game::control
