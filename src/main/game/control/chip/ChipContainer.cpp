/*
 * Keeps a spot's two amounts and rebuilds its chips when their rounded sum changes. New chips and
 * new headroom both end in stackUp, which sets the heights.
 */
#include "main/game/control/chip/ChipContainer.h"

#include "libs/core/Numbers.h"
#include "libs/core/Utilities.h"

#include <algorithm>

namespace orvane::game::control {

double ChipContainer::betTotal() const {
    return libs::Utilities::round2Decimal(confirmed + pending, 2);
}

void ChipContainer::changeChips(double betConfirm, double betCurrent) {
    // Read before the amounts change: moving 5 from pending to confirmed keeps the sum, so the
    // chips stay.
    const double shown = betTotal();
    confirmed = betConfirm;
    pending = betCurrent;
    if (betTotal() != shown)
        drawChips(ChipData::stackFor(betTotal()));
}

void ChipContainer::setRoom(qreal rise) {
    headroom = std::max(rise, qreal(0));
    stackUp();
}

void ChipContainer::drawChips(const std::vector<int>& chipIds) {
    stack.clear();
    for (const int id : chipIds) {
        auto& chip = *stack.emplace_back(
            std::make_unique<ItemChip>(id, libs::numberText(ChipData::chipValueArr.at(id)), width()));
        chip.setParentItem(this);
    }
    stackUp();
}

void ChipContainer::stackUp() {
    // At least one step, so an empty or single stack never divides by zero. Eleven chips in a
    // headroom of 60 stand 6 apart, not 12.
    const qreal steps = std::max(qreal(stack.size()) - 1, qreal(1));
    const qreal pitch = std::min(chipPitch, headroom / steps);
    for (std::size_t j = 0; j < stack.size(); ++j)
        stack[j]->setY(-pitch * qreal(j));
}

} // namespace orvane::game::control
