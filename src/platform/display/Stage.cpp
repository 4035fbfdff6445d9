/*
 * Keeps a design space of fixed size scaled and centred in the window, and turns window events
 * into swipes and activation signals. `fitRoot` follows the window's size, its screen and the view
 * port, and announces the new scale, upon which sprites repaint. `event` passes each finger or
 * left-button event through `track`, which remembers the press in `pressedAt` and the verdict in
 * `dragging` until the next press. `updateActivation` signals only when `inForeground` really
 * changes.
 */
#include "platform/display/Stage.h"

#include "platform/display/SpriteCache.h"

#include <QGuiApplication>

#include <cmath>

namespace orvane::platform {

namespace {

/// In design-space pixels.
constexpr qreal dragDistance = 24;

// True also promises `event` that this is a QPointerEvent with at least one point, which its cast
// and its `point(0)` rely on.
bool isFingerOrLeftButton(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return static_cast<const QPointerEvent&>(event).pointCount() > 0;
    default:
        return false;
    }
}

/// On a GPU, text would have coloured fringes that suit neither a turned screen nor most touch screens.
/// Qt reads the setting when the first window is made.
void preferGreyTextEdges() {
    // A value already set in the environment wins.
    if (!qEnvironmentVariableIsSet("QSG_DISTANCEFIELD_ANTIALIASING"))
        qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(preferGreyTextEdges)

Stage::Stage() {
    setColor(Qt::black);
    rootClip->setSize(designSize);
    rootClip->setClip(true);
    rootClip->setParentItem(contentItem());

    connect(this, &QWindow::widthChanged, this, &Stage::fitRoot);
    connect(this, &QWindow::heightChanged, this, &Stage::fitRoot);
    connect(this, &QWindow::screenChanged, this, &Stage::fitRoot);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &Stage::updateActivation);
    connect(this, &QWindow::windowStateChanged, this,
            [this] { updateActivation(QGuiApplication::applicationState()); });
    resize(designSize);
}

Stage::~Stage() {
    // Every clip hears of its removal while it is still whole.
    rootClip->setParentItem(nullptr);
}

void Stage::setViewPort(std::optional<QRect> area) {
    if (std::exchange(viewPort, area) != area)
        fitRoot();
}

void Stage::fitRoot() {
    const QRect area = viewPort.value_or(QRect({}, size()));
    // A window of 1000 by 1000 gives 1000 by 562.5, so the scale is 0.78125 and the root stands at
    // y = 219, rounded from 218.75 to start on a whole pixel.
    const QSizeF fitted = QSizeF(designSize).scaled(area.size(), Qt::KeepAspectRatio);
    // With an empty area the last fit stays. A scale of 0 would break the division in `track`.
    if (fitted.isEmpty())
        return;
    rootClip->setScale(fitted.width() / designSize.width());
    rootClip->position(area.x() + std::round((area.width() - fitted.width()) / 2),
                       area.y() + std::round((area.height() - fitted.height()) / 2));
    // Images that sprites still hold at the old scale survive this call and can go at a later one.
    SpriteCache::releaseUnused();
    emit pixelScaleChanged();
}

void Stage::updateActivation(Qt::ApplicationState state) {
    const bool foreground = state != Qt::ApplicationSuspended && state != Qt::ApplicationHidden &&
                            !windowStates().testFlag(Qt::WindowMinimized);
    if (std::exchange(inForeground, foreground) == foreground)
        return;
    if (foreground)
        emit activated();
    else
        emit deactivated();
}

bool Stage::event(QEvent* event) {
    std::optional<int> swipe;
    // Comes before the items see the event, so that an item handling the release can already ask
    // `isDragging` whether this was a tap.
    if (isFingerOrLeftButton(*event))
        swipe = track(static_cast<QPointerEvent*>(event)->point(0));
    const bool handled = QQuickWindow::event(event);
    if (swipe)
        emit swiped(*swipe);
    return handled;
}

std::optional<int> Stage::track(const QEventPoint& point) {
    // Only the scale is taken out, not the root's offset, because just the differences between two
    // points matter.
    const QPointF at = point.scenePosition() / rootClip->scale();
    if (point.state() == QEventPoint::Pressed) {
        pressedAt = at;
        dragging = false;
    }
    // Moves without a press, such as those of a hovering mouse, end here.
    if (!pressedAt)
        return {};

    const QPointF way = at - *pressedAt;
    // Once true, it stays true until the next press, so going back to the starting point does not
    // turn a drag into a tap. A way of 18 across and 24 down is 30 long and counts as a drag.
    dragging = dragging || std::hypot(way.x(), way.y()) > dragDistance;
    if (point.state() != QEventPoint::Released)
        return {};

    pressedAt.reset();
    if (!dragging)
        return {};
    // The way from press to release decides: (-40, 10) gives -1, (30, -50) gives 0, and an exact
    // diagonal counts as vertical.
    if (std::abs(way.x()) <= std::abs(way.y()))
        return 0;
    return way.x() < 0 ? -1 : 1;
}

} // namespace orvane::platform
