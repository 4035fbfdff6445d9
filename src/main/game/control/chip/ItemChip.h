/*
 * Ties a denomination to its value and colour and draws it with a label that the caller chooses.
 */
#pragma once

#include "main/game/control/chip/ChipData.h"
#include "platform/display/Sprite.h"

namespace orvane::game::control {

/// One chip, drawn at the item's size.
class ItemChip : public platform::Sprite {
public:
    ItemChip(int chipId, QString chipLabel, qreal diameter);

    // Set once from the id; another denomination needs a new item.
    const double chipValue;
    const ChipColor chipColor;
    const QString chipLabel;

private:
    void paint(QPainter& painter) const override;
    QString cacheKey() const override;
    QString skin() const;
};

} // namespace orvane::game::control
