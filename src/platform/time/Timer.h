#pragma once

#include "platform/time/Clock.h"
#include "platform/time/Scope.h"

#include <functional>

namespace orvane::platform {

/// One pending call on the clock. Starting it again replaces that call; destroying it, or the end of
/// its scope, cancels it. The action may restart, stop or destroy its timer.
class Timer {
public:
    using Action = std::function<void()>;

    Timer() = default;
    explicit Timer(const Scope& scope);
    ~Timer();
    Q_DISABLE_COPY_MOVE(Timer)

    void start(Millis delay, Action action);
    /// Runs `action` every `interval`, without drift, until stopped.
    void repeat(Millis interval, Action action);
    void stop();
    /// Runs a pending action now instead of later.
    void finishNow();
    bool isActive() const { return slot.has_value(); }

private:
    friend class Clock;
    void fire();

    std::optional<Clock::Slot> slot;
    Millis period{0};
    Action pending;
    QMetaObject::Connection scopeEnd;
};

} // namespace orvane::platform
