/*
 * Shows a result as four coins, which are wrapped once and then only change face.
 */
#include "main/game/sedie/result/SedieGameResult.h"

#include "libs/core/Numbers.h"

namespace orvane::game::sedie {

// Here "Sd00" to "Sd03" are places in the row, not counts of red.
SedieGameResult::SedieGameResult() : Clip("main/game/sedie/result/SedieGameResult") {
    for (std::size_t i = 0; i < coins.size(); ++i)
        coins[i] = &wrap<SedieRedWhite>("Sd0" + QString::number(i));
}

void SedieGameResult::viewResult(const QString& digit) {
    using enum SedieRedWhite::Face;
    const unsigned red = libs::toUInt(digit);
    // "3" turns coins 0 to 2 red and coin 3 white.
    for (std::size_t i = 0; i < coins.size(); ++i)
        coins[i]->show(i < red ? Red : White);
}

void SedieGameResult::reset() {
    for (SedieRedWhite* coin : coins)
        coin->reset();
}

} // namespace orvane::game::sedie
