/*
 * Animates by starting the timer afresh for every step. `start` fixes the beginning and end on the
 * clock in a Run that does not change afterwards, `schedule` waits for the next beat, and
 * `advance` calls the step and schedules again until the end is reached. Progress comes from the
 * clock and not from counting steps, so late frames do not make an animation longer.
 */
#include "platform/display/Tween.h"

#include <QQuickItem>

#include <cmath>

namespace orvane::platform {

Pose Pose::of(const QQuickItem& item) {
    return {item.position(), item.scale()};
}

void Pose::applyTo(QQuickItem& item) const {
    item.setPosition(position);
    item.setScale(scale);
}

struct Tween::Run {
    Millis begin;
    Millis end;
    Millis duration;
    QEasingCurve easing;
    Step step;
    Timer::Action done;
};

void Tween::start(Motion motion, Step step, Timer::Action done) {
    const Millis now = Clock::current().now();
    // Three runs of 200 ms begun at 1000 end at 1600.
    const Millis end = motion.runs == Motion::endless ? Millis::max() : now + motion.duration * motion.runs;
    schedule(std::make_shared<Run>(
        Run{now, end, motion.duration, motion.easing, std::move(step), std::move(done)}));
}

void Tween::move(QQuickItem& item, Pose to, Motion motion, Timer::Action done) {
    // The starting pose is copied now, while the item is held by reference and is used at each
    // step.
    const auto step = [&item, from = Pose::of(item), to](qreal t) {
        Pose{from.position * (1 - t) + to.position * t, std::lerp(from.scale, to.scale, t)}.applyTo(item);
    };
    start(motion, step, std::move(done));
}

void Tween::fade(QQuickItem& item, qreal to, Motion motion, Timer::Action done) {
    const auto step = [&item, from = item.opacity(), to](qreal t) {
        item.setOpacity(std::lerp(from, to, t));
    };
    start(motion, step, std::move(done));
}

void Tween::schedule(const std::shared_ptr<const Run>& run) {
    // All tweens step on the same beat, so that they share one redraw.
    const Millis now = Clock::current().now();
    // Beats are multiples of `frame` on the clock: at 1000 the wait is 16 - 8 = 8 ms, up to 1008.
    // An end that comes sooner is met exactly.
    timer.start(std::min(frame - now % frame, run->end - now), [this, run] { advance(run); });
}

void Tween::advance(const std::shared_ptr<const Run>& run) {
    const Millis now = Clock::current().now();
    if (now < run->end) {
        // Goes before the step, so that a step which stops or restarts the tween has the last
        // word.
        schedule(run);
        // Each run begins again at 0: 450 ms into runs of 200 ms is 50 ms into the third, a
        // progress of 0.25 before easing.
        const Millis intoRun = (now - run->begin) % run->duration;
        run->step(run->easing.valueForProgress(qreal(intoRun.count()) / qreal(run->duration.count())));
        return;
    }
    // The last step gets exactly 1, however late it comes, and `done` finds the item in its final
    // state.
    run->step(1);
    if (run->done)
        run->done();
}

} // namespace orvane::platform
