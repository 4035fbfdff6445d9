#pragma once

#include <QQuickItem>

/// Finding what a player sees, and touching it with real input events.
namespace orvane::drive {

/// The topmost visible item at `path`, or null. A path is object names, each somewhere below the one before:
/// "baBetControl/btnClear".
QQuickItem* findShown(const QQuickItem& root, const QString& path);

/// In window pixels, as are the points below.
QPointF centreOf(const QQuickItem& item);

void tap(QWindow& window, QPointF at);
void swipe(QWindow& window, QPointF from, QPointF to);

} // namespace orvane::drive
