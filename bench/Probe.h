#pragma once

#include "main/manage/ManageResource.h"
#include "platform/display/Stage.h"

#include <QElapsedTimer>

namespace orvane::bench {

/// Plays the running app and times its frames: layout, painting of sprites, drawing and flushing.
class Probe : public QObject {
public:
    explicit Probe(platform::Stage& stage);

    double nowMs() const { return double(uptime.nsecsElapsed()) / 1e6; }

    /// Returns when the lobby is on the screen with all its roads, with the milliseconds since the table
    /// list.
    double awaitLobby();
    /// Taps through the lobby to a game's first table, and gives the milliseconds to its first frame.
    double join(const QString& gameCode);

    manage::ManageResource& bag() const;
    QQuickItem* find(const QString& path) const;
    void tap(const QString& path);

    void runUntil(const std::function<bool()>& condition);
    void runFor(Millis span);
    void awaitFrame();

    double percentile99() const;

    platform::Stage& stage;
    /// Milliseconds of each frame. A scenario clears them where its measurement begins.
    std::vector<double> frames;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QElapsedTimer uptime;
};

} // namespace orvane::bench
