/*
 * Keeps pending timers sorted by due time, then by start, and fires them from the front. schedule
 * and cancel report through onQueueChanged, where the system clock resets its one alarm; the
 * manual clock fires from advance instead.
 */
#include "platform/time/Clock.h"

#include "platform/time/Timer.h"

namespace orvane::platform {

namespace {
Clock* currentClock = nullptr;
} // namespace

Clock::Clock() {
    if (currentClock)
        qFatal("There is a clock already");
    currentClock = this;
}

Clock::~Clock() {
    // A timer left over must not try to cancel itself on a clock that is gone.
    for (const auto& [slot, timer] : queue)
        timer->slot.reset();
    currentClock = nullptr;
}

Clock& Clock::current() {
    if (!currentClock)
        qFatal("There is no clock");
    return *currentClock;
}

std::optional<Millis> Clock::nextDue() const {
    return queue.empty() ? std::nullopt : std::optional(queue.begin()->first.first);
}

void Clock::fireNext() {
    // The timer leaves the queue before it fires, so its action may restart or destroy it.
    queue.extract(queue.begin()).mapped()->fire();
}

Clock::Slot Clock::schedule(Millis due, Timer& timer) {
    const Slot slot{due, ++serial};
    queue.emplace(slot, &timer);
    onQueueChanged();
    return slot;
}

void Clock::cancel(Slot slot) {
    queue.erase(slot);
    onQueueChanged();
}

SystemClock::SystemClock() {
    uptime.start();
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    alarm.callOnTimeout([this] { fireDue(); });
}

Millis SystemClock::now() const {
    return Millis(uptime.elapsed());
}

void SystemClock::onQueueChanged() {
    constexpr Millis longestSleep = 24h;
    // With a timer 60 h away the alarm wakes after 24, 48 and 60 h; the first two times fireDue
    // finds nothing due and sets it again. An overdue timer gives 0 ms.
    if (const auto due = nextDue())
        alarm.start(std::clamp(*due - now(), 0ms, longestSleep));
    else
        alarm.stop();
}

void SystemClock::fireDue() {
    const Millis limit = now();
    while (nextDue() && *nextDue() <= limit)
        fireNext();
    onQueueChanged();
}

void ManualClock::advance(Millis span, const std::function<void()>& afterEach) {
    const Millis limit = time + span;
    while (nextDue() && *nextDue() <= limit) {
        // From 100 ms, a span of 50 with timers due at 120 and 140 fires them at those times and
        // ends at 150.
        time = *nextDue();
        fireNext();
        if (afterEach)
            afterEach();
    }
    time = limit;
}

} // namespace orvane::platform
