/*
 * Ties the icon's endless rotation to the clip's visibility, so that a hidden spinner runs no
 * animation.
 */
#include "main/panel/Preloader.h"

#include <cmath>

namespace orvane::panel {

namespace {

constexpr platform::Motion fullTurn{800ms, QEasingCurve::Linear, platform::Motion::endless};

} // namespace

Preloader::Preloader() : Clip("main/panel/Preloader") {}

void Preloader::onAdded() {
    listen(*this, &QQuickItem::visibleChanged, [this] { updateTurning(); });
    updateTurning();
}

void Preloader::setDimention(qreal w, qreal h) {
    setSize({w, h});
    bg.setSize({w, h});
    icon.setPosition({w / 2, h / 2});
}

void Preloader::updateTurning() {
    if (!isVisible())
        turn.stop();
    else if (!turn.isActive())
        turn.start(fullTurn, [this, from = icon.rotation()](qreal progress) {
            // A turn begun at 90 degrees stands at 270 when progress is 0.5 and wraps to 0 at
            // 0.75.
            icon.setRotation(std::fmod(from + 360 * progress, 360));
        });
}

} // namespace orvane::panel
