#pragma once

#include <QObject>

#include <memory>

namespace orvane::platform {

/// A lifetime for subscriptions, timers, tweens and sound callbacks. Ending it cancels all that were
/// started in it; it can then be used afresh.
class Scope : public QObject {
    Q_OBJECT

public:
    /// An object that lives until the scope ends: the receiver to give to a connection.
    QObject* context() const { return receiver.get(); }

    /// Calls `handler` on each `signal` of `sender` until the scope ends.
    template <typename Sender, typename Signal, typename Handler>
    void listen(const Sender& sender, Signal signal, Handler handler) const {
        connect(&sender, signal, context(), std::move(handler));
    }

    void end() {
        receiver = std::make_unique<QObject>();
        emit ended();
    }

signals:
    void ended();

private:
    std::unique_ptr<QObject> receiver = std::make_unique<QObject>();
};

} // namespace orvane::platform
