#pragma once

#include "platform/time/Timer.h"

#include <QEasingCurve>
#include <QPointF>

class QQuickItem;

namespace orvane::platform {

/// Where an item stands and how large it is drawn.
struct Pose {
    QPointF position;
    qreal scale = 1;

    static Pose of(const QQuickItem& item);
    void applyTo(QQuickItem& item) const;
};

struct Motion {
    static constexpr int endless = -1;

    Millis duration;
    QEasingCurve::Type easing = QEasingCurve::OutQuad;
    int runs = 1;
};

/// One running animation on the clock, with the lifetime of a `Timer`. Starting it again replaces the
/// animation; a replaced or stopped one stays where it is and does not complete.
class Tween {
public:
    using Step = std::function<void(qreal)>;
    static constexpr Millis frame = 16ms;

    Tween() = default;
    explicit Tween(const Scope& scope) : timer(scope) {}

    /// Calls `step` each frame with the eased progress from 0 to 1, and `done` after the last run.
    void start(Motion motion, Step step, Timer::Action done = {});
    /// Moves and scales `item` from where it stands. The item must outlive the tween.
    void move(QQuickItem& item, Pose to, Motion motion, Timer::Action done = {});
    void fade(QQuickItem& item, qreal to, Motion motion, Timer::Action done = {});

    void stop() { timer.stop(); }
    bool isActive() const { return timer.isActive(); }

private:
    struct Run;
    void schedule(const std::shared_ptr<const Run>& run);
    void advance(const std::shared_ptr<const Run>& run);

    Timer timer;
};

} // namespace orvane::platform
