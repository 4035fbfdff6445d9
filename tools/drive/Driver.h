#pragma once

#include "platform/display/Stage.h"

#include <QJsonObject>

namespace orvane::drive {

/// Unless QT_QPA_PLATFORM says otherwise. To be called before the application object is made.
void preferOffscreen();

/// Plays the app from outside, one command at a time. Coordinates are window pixels; for PATH see
/// `findShown`.
///
///     tree [PATH]             the visible display tree, or a branch of it
///     tap X Y | tap PATH
///     swipe X1 Y1 X2 Y2
///     wait PATH [SECONDS]     until PATH is shown, for at most 10 seconds unless told otherwise
///     gone PATH [SECONDS]     until PATH is no longer shown
///     pause SECONDS           lets the app run
///     shot FILE               a PNG of the window
///     size W H
///     background | foreground
///     quit
class Driver {
public:
    explicit Driver(platform::Stage& stage) : stage(stage) {}

    /// Gives {"ok":true}, {"error":"…"} or the tree. The app runs on while a command waits.
    QJsonObject execute(const QString& line);
    bool hasQuit() const { return quit; }

private:
    void perform(const QString& command, const QString& rest);
    void tap(const QString& target);
    void swipe(const QString& points);
    void await(const QString& arguments, bool shown);
    void shoot(const QString& file);
    void resize(const QString& size);
    QQuickItem& item(const QString& path) const;
    QPointF insideWindow(QPointF point) const;

    platform::Stage& stage;
    bool quit = false;
};

} // namespace orvane::drive
