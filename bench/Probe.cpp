/*
 * Drives the app through its stage as a player would and measures what that costs. The constructor
 * starts the clock and puts an event filter on the stage, which from then on adds the duration of
 * each update to the frame list. The waiting methods all turn the event loop until a condition
 * holds, so the app keeps running while a scenario waits.
 */
#include "Probe.h"

#include "drive/Input.h"
#include "main/MainCasino.h"

#include <QCoreApplication>

#include <cmath>

namespace orvane::bench {

using fms::FMSConnection;

Probe::Probe(platform::Stage& stage) : stage(stage) {
    uptime.start();
    stage.installEventFilter(this);
}

bool Probe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::UpdateRequest)
        return false;
    const double begin = nowMs();
    // The stage handles the event inside the measured span. Returning true then keeps Qt from
    // delivering it a second time.
    watched->event(event);
    frames.push_back(nowMs() - begin);
    return true;
}

double Probe::awaitLobby() {
    runUntil([this] { return find("mainCasino") && bag().fmsConnection; });
    const QObject listener;
    double listedAt = 0;
    // Empty until the table list arrives, and an empty optional does not equal 0, so the wait
    // below cannot end early. A list of 30 tables sets it to 30, and each route takes one off.
    std::optional<qsizetype> roadsToCome;
    connect(bag().fmsConnection.get(), &FMSConnection::eTableList, &listener, [&](const auto& tables) {
        listedAt = nowMs();
        roadsToCome = tables.size();
    });
    connect(bag().fmsConnection.get(), &FMSConnection::eTableRoute, &listener, [&] { --*roadsToCome; });
    runUntil([&] { return roadsToCome == 0 && !find("preload"); });
    awaitFrame();
    return nowMs() - listedAt;
}

double Probe::join(const QString& gameCode) {
    tap("filter" + gameCode);
    tap("btnPlay");
    // The moment that a player needs to choose a range.
    runFor(500ms);
    std::optional<double> drawnAt;
    const QObject listener;
    // Connected before the tap so that no frame is missed. Only the first frame swapped with the
    // table screen shown sets the time.
    connect(&stage, &QQuickWindow::frameSwapped, &listener, [&] {
        if (!drawnAt && find("tableScreen"))
            drawnAt = nowMs();
    });
    const double tappedAt = nowMs();
    tap("row0");
    runUntil([&] { return drawnAt.has_value(); });
    return *drawnAt - tappedAt;
}

manage::ManageResource& Probe::bag() const {
    return static_cast<MainCasino*>(find("mainCasino"))->resource();
}

QQuickItem* Probe::find(const QString& path) const {
    return drive::findShown(stage.root(), path);
}

void Probe::tap(const QString& path) {
    runUntil([&] { return find(path); });
    drive::tap(stage, drive::centreOf(*find(path)));
}

void Probe::runUntil(const std::function<bool()>& condition) {
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(2min);
    while (!condition()) {
        if (!patience.isActive())
            qFatal("The awaited condition did not come about");
        // This blocks until something happens. The patience timer is itself an event, so a silent
        // app still wakes the loop and reaches the check above.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() leaves objects given to deleteLater() alone here, so they are deleted by
        // hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Probe::runFor(Millis span) {
    QEventLoop loop;
    QTimer::singleShot(span, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void Probe::awaitFrame() {
    stage.update();
    runUntil([this, before = frames.size()] { return frames.size() > before; });
}

double Probe::percentile99() const {
    std::vector<double> sorted = frames;
    std::ranges::sort(sorted);
    // The nearest rank: of 150 frames, 148.5 rounds up to 149, which is index 148. Without frames
    // the index wraps round and at() throws.
    return sorted.at(std::size_t(std::ceil(0.99 * double(sorted.size()))) - 1);
}

} // namespace orvane::bench
