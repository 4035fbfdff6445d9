/*
 * Prepares the environment for tests without a desktop and runs the event loop for them, either
 * until it is idle or until a condition holds.
 */
#include "support/Events.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

namespace orvane::test {

void useHeadlessPlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("QT_NO_GLIB", "1");
    qputenv("no_proxy", "127.0.0.1");

    // Static, so the folder lasts until the program ends and is then removed.
    static const QTemporaryDir dataFolder;
    qputenv("XDG_DATA_HOME", dataFolder.path().toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dataFolder.filePath("no-bus").toLocal8Bit());
}

void settle() {
    // Loopback delivers within the sender's write, so a few idle turns in a row mean that nothing is left.
    constexpr int idleTurnsNeeded = 3;
    for (int idleTurns = 0; idleTurns < idleTurnsNeeded;) {
        const bool busy = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
        // `processEvents` leaves deferred deletions waiting when it is called outside a running
        // loop, so they are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Any activity starts the count again, since a handled event may have caused another.
        idleTurns = busy ? 0 : idleTurns + 1;
    }
}

bool eventually(const std::function<bool()>& condition, Millis patience) {
    const QDeadlineTimer deadline(patience);
    QTimer heartbeat;
    // Without this timer the wait below could sleep past the deadline when no other event comes.
    heartbeat.start(5ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace orvane::test
