/*
 * Counts the rounds on the road by their number of red coins and by parity, and writes each count
 * into its own text field.
 */
#include "main/game/sedie/route/SedieInfo.h"

#include "libs/core/Numbers.h"
#include "main/game/control/route/RoadText.h"
#include "main/lobby/panel/route/icon/LobbyIcons.h"

namespace orvane::game::sedie {

void SedieInfo::viewInfo(const QString& route) {
    const QStringList rounds = control::roadEntries(route);
    const auto viewCount = [&](const QString& field, auto counts) {
        part<control::TextField>(field).setText(QString::number(std::ranges::count_if(rounds, counts)));
    };

    // Rounds of 0, 3 and 3 put 1 in "tfSd0" and 2 in "tfSd3".
    for (const int red : {0, 1, 2, 3, 4})
        viewCount("tfSd" + QString::number(red),
                  [=](const QString& round) { return libs::toNumber(round) == red; });
    viewCount("tfSdEv", lobby::LobbyIconSD::isEven);
    // Odd is whatever is not even, so the two counts add up to all the rounds.
    viewCount("tfSdOd", std::not_fn(lobby::LobbyIconSD::isEven));
}

} // namespace orvane::game::sedie
