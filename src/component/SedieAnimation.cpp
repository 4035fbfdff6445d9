/*
 * Scatters four coins over fixed areas of the bowl and makes as many of them red as the result
 * says. Each slot has one area, its place is drawn clear of the slots before it, and its colour
 * follows from the slot's number. The coins are shuffled over the slots first, so which clips turn
 * red can differ from one result to the next.
 */
#include "component/SedieAnimation.h"

#include <QLineF>
#include <QRandomGenerator>

namespace orvane::component {

using game::control::BowlClip;
using Face = SedieResultIcon::Face;

namespace {

constexpr BowlClip::Timeline sedieTimeline{
    .lastShakeFrame = 60, .open = {61, 71}, .close = {72, 85}, .secondsPerPass = 3};

/// Where each coin may land, by its top-left and bottom-right points.
constexpr std::array slotAreas{QRect(QPoint(10, 10), QPoint(30, 90)), QRect(QPoint(60, 10), QPoint(90, 30)),
                               QRect(QPoint(40, 60), QPoint(100, 100)),
                               QRect(QPoint(10, 10), QPoint(100, 100))};
constexpr double widestTurn = 30;

/// Draws again while the coin would cover an earlier one. No area is small enough for them to fill it.
QPoint freePlace(const QRect& area, const QList<QPoint>& taken) {
    QRandomGenerator& random = *QRandomGenerator::global();
    while (true) {
        // `bounded` leaves out its upper limit, while `right()` and `bottom()` still belong to the
        // area, hence the + 1: the first area gives x from 10 to 30.
        const QPoint place{random.bounded(area.left(), area.right() + 1),
                           random.bounded(area.top(), area.bottom() + 1)};
        const auto isClear = [&](QPoint other) {
            return QLineF(place, other).length() >= SedieResultControl::coinSpacing;
        };
        if (std::ranges::all_of(taken, isClear))
            return place;
    }
}

/// The red coins are the last ones.
Face faceOf(std::size_t slot, const QString& digit) {
    const qsizetype red = QStringList{"0", "1", "2", "3", "4"}.indexOf(digit);
    if (red < 0)
        return Face::None;
    // With "3", slot 0 gives 0 + 3, below 4, and is white, while slots 1 to 3 are red; with "0" no
    // slot reaches 4.
    return slot + red >= slotAreas.size() ? Face::Red : Face::White;
}

} // namespace

SedieResultControl::SedieResultControl(QQuickItem& art) : Clip(art) {
    for (std::size_t i = 0; i < coins.size(); ++i)
        coins[i] = &wrap<SedieResultIcon>("icon" + QString::number(i));
}

void SedieResultControl::viewResult(const QString& digit) {
    QRandomGenerator& random = *QRandomGenerator::global();
    std::ranges::shuffle(coins, random);
    QList<QPoint> taken;
    for (std::size_t slot = 0; slot < coins.size(); ++slot) {
        taken.append(freePlace(slotAreas[slot], taken));
        coins[slot]->setPosition(taken.last());
        coins[slot]->setRotation(random.bounded(widestTurn));
        coins[slot]->show(faceOf(slot, digit));
    }
}

SedieAnimation::SedieAnimation(platform::SoundManager& sounds)
    : BowlClip("component/SedieAnimation", sounds, sedieTimeline) {}

} // namespace orvane::component
