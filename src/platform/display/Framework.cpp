#include "platform/display/Framework.h"

namespace orvane::platform {

void Framework::prepare(Stage& stage, Rendering rendering) {
    QSurfaceFormat format = stage.requestedFormat();
    format.setOption(QSurfaceFormat::DebugContext, rendering.errorChecking);
    format.setSamples(rendering.antiAliasing);
    stage.setFormat(format);
}

Framework::Framework(RootFactory makeRoot, Stage& stage)
    : makeRoot(std::move(makeRoot)), stage(stage), room(stage.size()), port({}, room) {
    stage.installEventFilter(this);
    layOut();
}

Framework::~Framework() {
    // Every clip hears of its removal while it is still whole.
    if (rootScreen)
        rootScreen->setParentItem(nullptr);
    stage.setViewPort(std::nullopt);
}

void Framework::start() {
    started = true;
    // Catches up with what changed while no frames were drawn.
    stage.update();
    if (!std::exchange(rootRequested, true))
        QMetaObject::invokeMethod(this, &Framework::createRoot, Qt::QueuedConnection);
}

void Framework::setStageSize(QSize size) {
    room = size;
    layOut();
}

void Framework::setViewPort(const QRect& viewPort) {
    if (viewPort.isEmpty())
        return;
    port = viewPort;
    layOut();
}

bool Framework::eventFilter(QObject* /*watched*/, QEvent* event) {
    // Each frame begins with this event, whichever render loop is in use.
    return !started && event->type() == QEvent::UpdateRequest;
}

void Framework::createRoot() {
    rootScreen = makeRoot();
    rootScreen->setParentItem(&stage.root());
    emit rootCreated();
}

void Framework::layOut() {
    stage.setViewPort(QRect(port.topLeft(), room.boundedTo(port.size())));
}

} // namespace orvane::platform
