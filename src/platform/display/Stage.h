#pragma once

#include "platform/display/Clip.h"
#include "platform/display/SpritePainter.h"

#include <QQuickWindow>

#include <optional>

namespace orvane::platform {

/// The window. It scales the design space evenly into itself, recognises swipes anywhere on it, and
/// tells when the app goes to the background and comes back.
class Stage : public QQuickWindow {
    Q_OBJECT

public:
    static constexpr QSize designSize{1280, 720};

    Stage();
    ~Stage() override;

    /// The top of the display tree, in design-space coordinates.
    Clip& root() { return *rootClip; }

    /// Fits the design space into this area of the window. Without one it follows the whole window.
    void setViewPort(std::optional<QRect> area);

    /// Device pixels for each pixel of the design space.
    qreal pixelScale() const { return rootClip->scale() * effectiveDevicePixelRatio(); }

    SpritePainter& spritePainter() { return painter; }

    /// Whether the finger that is down, or was just lifted, has moved too far to be a tap.
    bool isDragging() const { return dragging; }

    bool isInForeground() const { return inForeground; }

signals:
    /// `offsetX` is -1 for a swipe to the left, 1 for one to the right and 0 for a vertical one.
    void swiped(int offsetX);
    /// The app was suspended or minimised. Losing the keyboard focus does not count.
    void deactivated();
    void activated();
    void pixelScaleChanged();

protected:
    bool event(QEvent* event) override;

private:
    void fitRoot();
    void updateActivation(Qt::ApplicationState state);
    std::optional<int> track(const QEventPoint& point);

    SpritePainter painter;
    std::unique_ptr<Clip> rootClip = std::make_unique<Clip>();
    std::optional<QRect> viewPort;
    std::optional<QPointF> pressedAt;
    bool dragging = false;
    bool inForeground = true;
};

} // namespace orvane::platform
