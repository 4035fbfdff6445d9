#include "platform/display/Button.h"

#include "platform/display/Stage.h"

namespace orvane::platform {

// Qt turns a touch into mouse events for items that take only those.
Button::Button() {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void Button::mousePressEvent(QMouseEvent* /*event*/) {
    setPressed(true);
}

void Button::mouseMoveEvent(QMouseEvent* /*event*/) {
    if (isDragged())
        setPressed(false);
}

void Button::mouseReleaseEvent(QMouseEvent* /*event*/) {
    const bool isTap = pressed && !isDragged() && isVisible() && isEnabled();
    setPressed(false);
    if (isTap)
        emit tapped();
}

void Button::mouseUngrabEvent() {
    setPressed(false);
}

void Button::setPressed(bool down) {
    if (std::exchange(pressed, down) != down)
        emit pressedChanged();
}

bool Button::isDragged() const {
    const auto* stage = qobject_cast<const Stage*>(window());
    return !stage || stage->isDragging();
}

} // namespace orvane::platform
