/*
 * Wraps the clock and the input driver so that each action of a test returns only after the event
 * loop has settled.
 */
#include "support/Fixtures.h"

#include "drive/Input.h"

#include <QDir>

namespace orvane::test {

void ClockTest::advance(Millis span) {
    // Messages already under way must arrive before time moves, as they may start timers that
    // belong to this span. The clock then gets `settle` to run along the way.
    settle();
    clock.advance(span, settle);
}

StageTest::StageTest() {
    stage.show();
    settle();
}

QQuickItem* StageTest::find(const QString& path) {
    return drive::findShown(stage.root(), path);
}

QQuickItem& StageTest::item(const QString& path) {
    // An item that exists but is hidden counts as missing, and the exception ends the test.
    QQuickItem* found = find(path);
    if (!found)
        throw std::runtime_error("Not shown: " + path.toStdString());
    return *found;
}

void StageTest::tap(QPointF at) {
    drive::tap(stage, at);
    settle();
}

void StageTest::tap(const QQuickItem& target) {
    tap(drive::centreOf(target));
}

void StageTest::swipe(QPointF from, QPointF to) {
    drive::swipe(stage, from, to);
    settle();
}

void StageTest::sendToBackground() {
    stage.setWindowStates(Qt::WindowMinimized);
    settle();
}

void StageTest::bringToForeground() {
    stage.setWindowStates(Qt::WindowNoState);
    settle();
}

void StageTest::shot(const QString& name) {
    const QString folder = qEnvironmentVariable("ORVANE_SHOTS");
    // Without the variable, or if the folder can't be made, no picture is taken and the test goes
    // on.
    if (!folder.isEmpty() && QDir().mkpath(folder))
        stage.grabWindow().save(QDir(folder).filePath(name + ".png"));
}

} // namespace orvane::test
