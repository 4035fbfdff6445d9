#include "support/Fixtures.h"

#include <QDir>
#include <QTest>

namespace orvane::test {

namespace {

QQuickItem* findBelow(const QQuickItem& parent, const QStringList& path) {
    const QList<QQuickItem*> children = parent.childItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->isVisible())
            continue;
        const QStringList rest = (*child)->objectName() == path.first() ? path.sliced(1) : path;
        if (QQuickItem* found = rest.isEmpty() ? *child : findBelow(**child, rest))
            return found;
    }
    return nullptr;
}

} // namespace

void ClockTest::advance(Millis span) {
    settle();
    clock.advance(span, settle);
}

StageTest::StageTest() {
    stage.show();
    settle();
}

QQuickItem* StageTest::find(const QString& path) {
    return findBelow(stage.root(), path.split('/'));
}

QQuickItem& StageTest::item(const QString& path) {
    QQuickItem* found = find(path);
    if (!found)
        throw std::runtime_error("Not shown: " + path.toStdString());
    return *found;
}

void StageTest::tap(QPointF at) {
    QTest::mouseClick(&stage, Qt::LeftButton, {}, at.toPoint());
    settle();
}

void StageTest::tap(const QQuickItem& target) {
    tap(target.mapToScene(target.boundingRect().center()));
}

void StageTest::swipe(QPointF from, QPointF to) {
    QTest::mousePress(&stage, Qt::LeftButton, {}, from.toPoint());
    QTest::mouseMove(&stage, ((from + to) / 2).toPoint());
    QTest::mouseRelease(&stage, Qt::LeftButton, {}, to.toPoint());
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
    if (!folder.isEmpty() && QDir().mkpath(folder))
        stage.grabWindow().save(QDir(folder).filePath(name + ".png"));
}

} // namespace orvane::test
