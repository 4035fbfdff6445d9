/*
 * Draws a chip as a coloured picture with its label on the face. The proportions all follow from
 * the item's width, so one drawing routine serves every diameter.
 */
#include "main/game/control/chip/ItemChip.h"

#include "platform/display/Art.h"

namespace orvane::game::control {

// An id outside the denominations throws from at().
ItemChip::ItemChip(int chipId, QString chipLabel, qreal diameter)
    : chipValue(ChipData::chipValueArr.at(chipId)), chipColor(ChipData::colorOf(chipId)),
      chipLabel(std::move(chipLabel)) {
    setSize({diameter, diameter});
}

void ItemChip::paint(QPainter& painter) const {
    const qreal size = width();
    const QRectF face(0.25 * size, 0.23 * size, 0.5 * size, 0.5 * size);
    platform::drawPicture(painter, platform::art::picture(skin()), boundingRect());
    platform::drawFittedText(painter, chipLabel, face, platform::art::font(qRound(0.33 * size), true),
                             Qt::black);
}

// Colour alone would not do: chips 0 and 4 are both green but carry different labels.
QString ItemChip::cacheKey() const {
    return skin() + ' ' + chipLabel;
}

QString ItemChip::skin() const {
    // In the order of ChipColor, whose value is the index.
    constexpr std::array skins{"chipGreen", "chipBlue", "chipRed", "chipYellow"};
    return QString("main/game/control/chip/") + skins.at(int(chipColor));
}

} // namespace orvane::game::control
