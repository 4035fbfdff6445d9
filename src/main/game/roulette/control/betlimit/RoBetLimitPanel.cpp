/*
 * Shows the lowest and highest stake for each kind of bet. The close button only hides the panel,
 * so its rows last until `viewBetLimit` replaces them.
 */
#include "main/game/roulette/control/betlimit/RoBetLimitPanel.h"

#include "libs/core/Numbers.h"
#include "main/game/control/bet/Bets.h"

namespace orvane::game::roulette {

using namespace control;

RoBetLimitPanel::RoBetLimitPanel() : Clip("main/game/roulette/control/betlimit/RoBetLimitPanel") {
    connect(&part<Button>("btnClose"), &Button::tapped, this, [this] { initialize(false); });
    setVisible(false);
}

void RoBetLimitPanel::setLanguage(const HashData& hash) {
    part<TextField>("lbType").setText(hash.lookupString("lbBetLimit"));
    part<TextField>("lbMin").setText(hash.lookupString("lbBetLimitMin"));
    part<TextField>("lbMax").setText(hash.lookupString("lbBetLimitMax"));
}

void RoBetLimitPanel::viewBetLimit(const QString& minBet, const QString& maxBet) {
    // The old rows go first, or a second range would be drawn over them.
    discard(container);
    container = &place<Clip>("container", {210, 125});
    qreal y = 0;
    for (const auto& [label, multiplier] : RoBetLimitData::dataArray) {
        auto& row = container->place<ItemBetLimit>("row", {0, y});
        row.viewType(label);
        row.viewMin(minBet);
        // A table maximum of 500 gives 500 for a straight bet and 500 x 2 = 1000 for a split.
        row.viewMax(libs::numberText(roundToCents(libs::toNumber(maxBet) * multiplier)));
        y += row.height();
    }
}

} // namespace orvane::game::roulette
