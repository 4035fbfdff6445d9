#include "main/game/control/chip/ChipContainer.h"

#include "libs/core/Numbers.h"
#include "libs/core/Utilities.h"

#include <algorithm>

namespace orvane::game::control {

double ChipContainer::betTotal() const {
    return libs::Utilities::round2Decimal(confirmed + pending, 2);
}

void ChipContainer::changeChips(double betConfirm, double betCurrent) {
    const double shown = betTotal();
    confirmed = betConfirm;
    pending = betCurrent;
    if (betTotal() != shown)
        drawChips(ChipData::stackFor(betTotal()));
}

void ChipContainer::drawChips(const std::vector<int>& chipIds) {
    stack.clear();
    const qreal steps = std::max(qreal(chipIds.size()) - 1, qreal(1));
    const qreal pitch = std::min(chipPitch, tallestRise / steps);
    for (const int id : chipIds) {
        auto chip = std::make_unique<ItemChip>(id, libs::numberText(ChipData::chipValueArr.at(id)), width());
        chip->setY(-pitch * qreal(stack.size()));
        chip->setParentItem(this);
        stack.push_back(std::move(chip));
    }
}

} // namespace orvane::game::control
