#pragma once

#include <QQuickItem>

namespace orvane::platform {

/// An area that takes taps. Its art draws the looks from `pressed` and `enabled`.
class Button : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)

public:
    Button();
    bool isPressed() const { return pressed; }

signals:
    void tapped();
    void pressedChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void setPressed(bool down);
    bool isDragged() const;

    bool pressed = false;
};

} // namespace orvane::platform
