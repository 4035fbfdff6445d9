#include "fuzz/Session.h"

#include "fuzz/Targets.h"
#include "main/lobby/MainLobby.h"
#include "practice/WebServices.h"

namespace orvane::fuzz {

using namespace platform::rtmp;

namespace {

// So that a slow input means a slow app, and not just a long script.
constexpr qsizetype maxSteps = 300;
constexpr Millis maxSessionTime = 3min;

constexpr QSize designSize = platform::Stage::designSize;
/// Pixels are most of a session's cost, so the window is this many times smaller than the design space.
constexpr int shrink = 4;

/// One for all sessions, since the app remembers every photo server that it has met.
QString photoServer() {
    thread_local const practice::WebServices web;
    return QUrl(web.policyUrl()).resolved(QUrl("/")).toString();
}

/// The point of the window for "X,Y" in the design space.
QPointF pointOf(const QString& text) {
    return QPoint(int(text.section(',', 0, 0).toUInt() % designSize.width()) / shrink,
                  int(text.section(',', 1, 1).toUInt() % designSize.height()) / shrink);
}

/// Keeps a window from drawing unless it is told to.
class FrameGate : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* /*window*/, QEvent* event) override {
        return event->type() == QEvent::UpdateRequest;
    }
};

} // namespace

Session::Session() {
    stage.resize(designSize / shrink);
    stage.installEventFilter(new FrameGate(&stage));
    if (!videoServer.listen())
        qFatal("No free port");
    QObject::connect(&videoServer, &Server::connectRequested, &videoServer, [this](ServerConnection& line) {
        videoLine = &line;
        line.accept();
    });
}

void Session::play(const QString& target, const Script& script) {
    for (const Step& step : script)
        prepare(step);
    logIn();
    // There is no lobby after a configuration that the app refuses.
    if (target != lobbyTarget && bag().mainLobby)
        join(target);

    for (const Step& step : script.mid(0, maxSteps))
        take(step);
    stage.grabWindow();

    casino.setParentItem(nullptr);
    test::settle();
    if (clock.pendingTimers() > 0)
        qWarning("A timer has outlived the module");
}

void Session::prepare(const Step& step) {
    if (step.verb == "config") {
        mobileConfig[step.subject] = keptOnLoopback(step.subject, step.text(0));
    } else if (step.verb == "language") {
        startUp["lang"] = step.subject;
    } else if (step.verb == "range") {
        minBet = step.subject;
        maxBet = step.text(0);
    }
}

/// Every address that the app connects to comes from these three keys, and the app takes only the first
/// configuration. A script's text follows the "/" behind our own host, where it cannot name another.
QString Session::keptOnLoopback(const QString& key, QString data) const {
    const auto is = [&](const char* name) { return key.compare(name, Qt::CaseInsensitive) == 0; };
    if (is("fmsVideo"))
        return data.replace('#', '#' + videoServer.host() + '/');
    return is("dealerUrl") || is("fileDomain") ? photoServer() + data : data;
}

void Session::join(const QString& gameType) {
    const int id = int(tableTargets.indexOf(gameType)) + 1;
    drawLobby({{id, gameType}});
    emit bag().mainLobby->eJoinGame(QString::number(id), gameType, minBet, maxBet);
    test::settle();
}

void Session::take(const Step& step) {
    constexpr std::uint32_t firstStream = 1;
    if (step.verb == "main")
        send(server.main(), step);
    else if (step.verb == "table" && server.connectionCount() > 1)
        send(server.table(), step);
    else if (step.verb == "video")
        sendOnVideoLine(0, step);
    else if (step.verb == "stream")
        sendOnVideoLine(firstStream, step);
    else if (step.verb == "wait")
        wait(Millis(step.subject.toUInt()));
    else if (step.verb == "tap")
        press(step.subject);
    else if (step.verb == "swipe")
        swipe(pointOf(step.subject), pointOf(step.text(0)));
    else if (step.verb == "draw")
        stage.grabWindow();
    else if (step.verb == "background")
        sendToBackground();
    else if (step.verb == "foreground")
        bringToForeground();
}

void Session::send(test::ScriptedClient& client, const Step& step) {
    if (step.subject == "hangUp")
        client.close();
    else if (client.isOpen())
        client.send(step.subject, step.arguments);
}

void Session::sendOnVideoLine(std::uint32_t streamId, const Step& step) {
    if (videoLine)
        videoLine->send(Command{step.subject, 0, {}, step.arguments, streamId}.toMessage());
    test::settle();
}

/// In strides, because a turn of the event loop for each frame of each tween would take most of the time.
void Session::wait(Millis span) {
    constexpr Millis stride = 500ms;
    for (const Millis end = std::min(clock.now() + span, maxSessionTime); clock.now() < end; test::settle())
        clock.advance(std::min(stride, end - clock.now()));
}

void Session::press(const QString& what) {
    if (what.contains(','))
        return tap(pointOf(what));
    const QQuickItem* target = find(what);
    if (!target)
        return;
    const QPointF centre = target->mapToScene(target->boundingRect().center());
    // QTest warns of a tap outside the window.
    if (QRectF({}, stage.size()).adjusted(1, 1, -1, -1).contains(centre))
        tap(centre);
}

} // namespace orvane::fuzz
