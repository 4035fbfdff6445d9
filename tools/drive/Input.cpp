/*
 * Finds items by walking the visible item tree depth first, and sends the window mouse events at
 * points rounded to whole pixels.
 */
#include "drive/Input.h"

#include <QTest>

namespace orvane::drive {

namespace {

QQuickItem* findBelow(const QQuickItem& parent, const QStringList& path) {
    QList<QQuickItem*> topFirst = parent.childItems();
    std::ranges::reverse(topFirst);
    for (QQuickItem* child : std::as_const(topFirst)) {
        if (!child->isVisible())
            continue;
        // A child that matches uses up one name, any other passes the path on whole, so other
        // items may lie between two names.
        const QStringList rest = child->objectName() == path.first() ? path.sliced(1) : path;
        if (QQuickItem* found = rest.isEmpty() ? child : findBelow(*child, rest))
            return found;
    }
    return nullptr;
}

} // namespace

QQuickItem* findShown(const QQuickItem& root, const QString& path) {
    return findBelow(root, path.split('/'));
}

QPointF centreOf(const QQuickItem& item) {
    return item.mapToScene(item.boundingRect().center());
}

void tap(QWindow& window, QPointF at) {
    QTest::mouseClick(&window, Qt::LeftButton, {}, at.toPoint());
}

void swipe(QWindow& window, QPointF from, QPointF to) {
    QTest::mousePress(&window, Qt::LeftButton, {}, from.toPoint());
    // From (100, 200) to (300, 200) the one move goes through (200, 200).
    QTest::mouseMove(&window, ((from + to) / 2).toPoint());
    QTest::mouseRelease(&window, Qt::LeftButton, {}, to.toPoint());
}

} // namespace orvane::drive
