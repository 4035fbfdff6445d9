#pragma once

#include "platform/display/Stage.h"

#include <functional>

namespace orvane::platform {

/// Runs one root screen on a stage: it makes the screen, keeps it within a view port, and can stop all
/// drawing. Timers and connections go on while it is stopped.
class Framework : public QObject {
    Q_OBJECT

public:
    using RootFactory = std::function<std::unique_ptr<Clip>()>;

    struct Rendering {
        /// Lets the graphics driver check every call.
        bool errorChecking;
        /// Samples for each pixel.
        int antiAliasing;
    };

    /// A window's surface is fixed when it is first shown, so this comes before that.
    static void prepare(Stage& stage, Rendering rendering);

    /// Stopped, and as large as `stage` is now.
    Framework(RootFactory makeRoot, Stage& stage);
    ~Framework() override;

    /// The first start makes the root screen, in a later turn of the event loop.
    void start();
    void stop() { started = false; }
    bool isStarted() const { return started; }

    /// The root screen, or null before `rootCreated`.
    Clip* root() const { return rootScreen.get(); }

    /// The room that the root screen is laid out for, in window coordinates.
    QSize stageSize() const { return room; }
    void setStageSize(QSize size);

    /// The area of the window that may be drawn in. An empty one is refused.
    QRect viewPort() const { return port; }
    void setViewPort(const QRect& viewPort);

signals:
    void rootCreated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createRoot();
    void layOut();

    RootFactory makeRoot;
    Stage& stage;
    std::unique_ptr<Clip> rootScreen;
    QSize room;
    QRect port;
    bool started = false;
    bool rootRequested = false;
};

} // namespace orvane::platform
