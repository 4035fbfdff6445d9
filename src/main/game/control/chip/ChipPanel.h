#pragma once

#include "main/game/control/Kit.h"
#include "main/game/control/SwipePager.h"
#include "main/game/control/chip/ItemChip.h"

namespace orvane::game::control {

/// All denominations in a strip of four to a page. The chosen chip stands raised.
class ListItemChip : public Clip {
    Q_OBJECT

public:
    ListItemChip();

    /// Chooses the largest chip that is not above `amount`, if there is one, and shows its page.
    void setChip(double amount);

signals:
    void eChipSelected(const orvane::game::control::ItemChip& chip);

private:
    void select(int chipId);

    SwipePager& strip;
    std::vector<std::pair<Button*, ItemChip*>> chips;
};

/// The chip strip of a table screen.
class ChipPanel : public Clip {
    Q_OBJECT

public:
    ChipPanel();

    void initialize(bool visible) override { strip.setVisible(visible); }
    void setChip(double amount) { strip.setChip(amount); }

signals:
    void eChipSelected(const orvane::game::control::ItemChip& chip);

private:
    ListItemChip& strip = place<ListItemChip>("strip", {40, 67});
};

} // namespace orvane::game::control
