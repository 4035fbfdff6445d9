#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>

namespace orvane {
using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;
} // namespace orvane

namespace orvane::platform {

class Timer;

/// The time source of every timer and tween. Like the event loop, one exists at a time; whoever starts
/// the program decides which kind, and keeps it alive for longer than any timer.
class Clock {
public:
    Clock();
    virtual ~Clock();
    Q_DISABLE_COPY_MOVE(Clock)

    static Clock& current();

    virtual Millis now() const = 0;
    std::size_t pendingTimers() const { return queue.size(); }

protected:
    std::optional<Millis> nextDue() const;
    void fireNext();

private:
    friend class Timer;
    /// The serial number makes timers that are due together fire in the order in which they were started.
    using Slot = std::pair<Millis, std::uint64_t>;

    Slot schedule(Millis due, Timer& timer);
    void cancel(Slot slot);
    virtual void onQueueChanged() {}

    std::map<Slot, Timer*> queue;
    std::uint64_t serial = 0;
};

/// Real time. It wakes the event loop only when a timer is due.
class SystemClock final : public Clock {
public:
    SystemClock();
    Millis now() const override;

private:
    void onQueueChanged() override;
    void fireDue();

    QElapsedTimer uptime;
    QTimer alarm;
};

/// Time that moves only by `advance`.
class ManualClock final : public Clock {
public:
    Millis now() const override { return time; }

    /// Fires what falls due within `span`, each timer at its own moment, and `afterEach` after each.
    void advance(Millis span, const std::function<void()>& afterEach = {});

private:
    Millis time{0};
};

} // namespace orvane::platform
