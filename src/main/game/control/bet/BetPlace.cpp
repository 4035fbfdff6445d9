/*
 * Ties the buttons over the bet spots to the chip stacks by name, and lights markers by name too.
 * A tap emits the button's object name, which `routeTaps` passes to a stack container as the
 * spot's type, together with the limit and the chosen chip.
 */
#include "main/game/control/bet/BetPlace.h"

namespace orvane::game::control {

BetButtonControl::BetButtonControl(QQuickItem& art) : Clip(art) {
    for (const Button* button : partsOf<Button>())
        connect(button, &Button::tapped, this, [this, button] { emit eBetType(button->objectName()); });
}

ResultMarkers::ResultMarkers(QQuickItem& art) : Clip(art) {
    ResultMarkers::initialize(false);
}

void ResultMarkers::initialize(bool visible) {
    for (QQuickItem* marker : partsOf())
        marker->setVisible(visible);
}

// Adds to the markers already lit; `initialize(false)` puts them out.
void ResultMarkers::light(const QStringList& names) {
    for (const QString& name : names) {
        if (QQuickItem* marker = findPart(name))
            marker->setVisible(true);
    }
}

// The accessors dereference these pointers, so a surface must call this before they are used.
void BetPlace::assemble(BetButtonControl& buttons, GameChipContainer& stacks, ResultMarkers& markers) {
    mainButtons = &buttons;
    mainStacks = &stacks;
    mainMarkers = &markers;
    buttons.initialize(false);
    routeTaps(buttons, stacks);
}

void BetPlace::fitStacksUnder(const QQuickItem& row) const {
    for (GameChipContainer* stacks : allStacks)
        stacks->fitUnder(row);
}

// Call this once for a pair, as a second connection would make one tap call `viewBetChip` twice.
void BetPlace::routeTaps(const BetButtonControl& from, GameChipContainer& to) {
    allStacks.push_back(&to);
    connect(&from, &BetButtonControl::eBetType, this, [this, &to](const QString& type) {
        // The chip and the limit are read at the tap, so later changes apply; with no chip chosen
        // yet, the tap does nothing.
        if (chipValue)
            to.viewBetChip(type, maxBet, *chipValue);
    });
}

} // namespace orvane::game::control
