/*
 * Handles the two ask buttons, the derived-road hints of each side and the bead counts of the
 * shoe. A tap goes out as eAsk with the side's code, while hints and counts are filled in by
 * separate calls.
 */
#include "main/game/control/card/AskPanel.h"

#include "libs/core/Numbers.h"
#include "main/fms/RouteGrid.h"

namespace orvane::game::control {

AskPanel::AskPanel(const QString& artName, std::array<Side, 2> bothSides, std::vector<Statistic> statistics,
                   std::vector<Caption> captions)
    : Clip(artName), sides{{"1", bothSides[0]}, {"2", bothSides[1]}}, statistics(std::move(statistics)),
      captions(std::move(captions)) {
    for (const auto& [code, side] : sides) {
        connect(&part<Button>(side.button), &Button::tapped, this,
                [this, asked = code] { emit eAsk(asked); });
        for (int road = 0; road < fms::derivedRoads; ++road)
            hint(side, road).setVisible(false);
    }
}

void AskPanel::setLanguage(const HashData& hash) {
    for (const Caption& caption : captions)
        part<TextField>(caption.label).setText(hash.lookupString(caption.key));
}

void AskPanel::viewFutureRoute(const QString& side, const QString& futureRoute) {
    // An unknown side must stop here, because the map's index operator below would insert an empty
    // entry for it.
    if (!sides.contains(side))
        return;
    // The codes "1-0-1" show hints 1 and 3 and hide hint 2. With fewer codes, the remaining hints
    // keep their state.
    const QStringList codes = futureRoute.split('-').mid(0, fms::derivedRoads);
    for (qsizetype road = 0; road < codes.size(); ++road)
        hint(sides[side], road).setVisible(libs::toUInt(codes[road]) != 0);
}

void AskPanel::viewRouteResult(const QStringList& beads) {
    if (beads.isEmpty())
        return;
    for (const Statistic& statistic : statistics) {
        // For the beads 12, 25, 27 and 31, isSecondSideWin counts 2 and isTie counts 1.
        const auto counts = [&](const QString& bead) { return statistic.counts(libs::toUInt(bead)); };
        part<TextField>(statistic.field).setText(QString::number(std::ranges::count_if(beads, counts)));
    }
}

QQuickItem& AskPanel::hint(const Side& side, qsizetype road) const {
    // Roads count from 0 in the code but from 1 in the art's names.
    return part(side.hintPrefix + QString::number(road + 1));
}

} // namespace orvane::game::control
