#pragma once

#include "main/game/control/chip/ItemChip.h"
#include "platform/display/Clip.h"

#include <limits>

namespace orvane::game::control {

/// A bet spot's amounts and the stack of chips that stands for their sum. Its size is that of the lowest
/// chip.
class ChipContainer : public platform::Clip {
public:
    /// What the server has confirmed in this round.
    double betConfirm() const { return confirmed; }
    /// What the player has added to that.
    double betCurrent() const { return pending; }
    double betTotal() const;

    /// Takes new amounts and brings the stack in line with them.
    void changeChips(double betConfirm, double betCurrent);

    /// The stack, from the bottom up.
    const std::vector<std::unique_ptr<ItemChip>>& chips() const { return stack; }

    /// How far each chip stands above the one beneath.
    static constexpr qreal chipPitch = 12;

    /// How far the top chip may stand above the lowest: the room that the spot leaves its stack. A stack
    /// that fits keeps the chip pitch; a taller one closes up just enough to end at the room's edge.
    qreal room() const { return headroom; }
    void setRoom(qreal rise);

private:
    void drawChips(const std::vector<int>& chipIds);
    void stackUp();

    double confirmed = 0;
    double pending = 0;
    std::vector<std::unique_ptr<ItemChip>> stack;
    qreal headroom = std::numeric_limits<qreal>::infinity();
};

} // namespace orvane::game::control
