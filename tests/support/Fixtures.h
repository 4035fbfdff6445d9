#pragma once

#include "platform/display/Stage.h"
#include "platform/time/Clock.h"
#include "support/Events.h"

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QVariant& value, std::ostream* out) {
    *out << QDebug::toString(value).toStdString();
}

namespace orvane::test {

/// A test on the hand-driven clock.
class ClockTest : public testing::Test {
protected:
    /// Lets time pass, and the network settle after everything that happens in it.
    void advance(Millis span);

    platform::ManualClock clock;
};

/// A test with a window, which acts as a player does: it taps what is visible and reads what is shown.
///
/// A path names a visible item by object names, each somewhere below the one before: "baBetControl/btnClear".
class StageTest : public ClockTest {
protected:
    StageTest();

    /// The topmost visible item at `path`, or null.
    QQuickItem* find(const QString& path);
    /// As `find`; the test ends if there is none.
    QQuickItem& item(const QString& path);
    bool isShown(const QString& path) { return find(path) != nullptr; }
    QString textOf(const QString& path) { return item(path).property("text").toString(); }

    /// Real input events, at window coordinates or the centre of an item. Whatever lies on top gets them.
    void tap(QPointF at);
    void tap(const QQuickItem& target);
    void tap(const QString& path) { tap(item(path)); }
    void swipe(QPointF from, QPointF to);

    void sendToBackground();
    void bringToForeground();

    /// Writes "<name>.png" into the folder that ORVANE_SHOTS names, if it is set.
    void shot(const QString& name);

    platform::Stage stage;
};

} // namespace orvane::test
