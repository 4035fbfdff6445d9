/*
 * Holds one action and its slot in the clock's queue; stop clears both, and starting goes through
 * stop first.
 */
#include "platform/time/Timer.h"

namespace orvane::platform {

Timer::Timer(const Scope& scope) : scopeEnd(QObject::connect(&scope, &Scope::ended, [this] { stop(); })) {}

Timer::~Timer() {
    QObject::disconnect(scopeEnd);
    stop();
}

void Timer::start(Millis delay, Action action) {
    stop();
    pending = std::move(action);
    Clock& clock = Clock::current();
    slot = clock.schedule(clock.now() + std::max(delay, 0ms), *this);
}

void Timer::repeat(Millis interval, Action action) {
    start(interval, std::move(action));
    // Set after start, whose call to stop clears it.
    period = std::max(interval, 1ms);
}

void Timer::stop() {
    if (slot)
        Clock::current().cancel(*slot);
    slot.reset();
    period = 0ms;
    pending = nullptr;
}

void Timer::finishNow() {
    const Action action = pending;
    stop();
    if (action)
        action();
}

void Timer::fire() {
    // A copy, since the action may replace or destroy this timer; no member is touched after it
    // runs.
    const Action action = pending;
    if (period > 0ms) {
        // Counts from the due time, not from now: a 100 ms timer due at 100 but fired at 130 is
        // next due at 200.
        slot = Clock::current().schedule(slot->first + period, *this);
    } else {
        slot.reset();
        pending = nullptr;
    }
    action();
}

} // namespace orvane::platform
