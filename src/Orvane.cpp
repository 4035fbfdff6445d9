#include "Orvane.h"

#include "core/VarManager.h"
#include "platform/device/Device.h"
#include "platform/display/Texture.h"

#include <QFileInfo>

namespace orvane {

using core::VarManager;
using platform::Framework;
using platform::Stage;

namespace {

constexpr auto launchPicture = "ruvo.jpg";

} // namespace

Orvane::Orvane(Stage& stage, Framework::RootFactory makeRoot) : stage(stage), makeRoot(std::move(makeRoot)) {
    if (!platform::device::maker().contains("iOS"))
        VarManager::bIsIos = false;
    Framework::prepare(stage, {.errorChecking = false, .antiAliasing = 0});
    showLaunchImage();

    // A filter hears of a resize before any listener of the stage does.
    stage.installEventFilter(this);
    // Making the root screen blocks the thread, so the picture has to be on the screen before that.
    if (_launchImage) {
        const auto once = Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection);
        connect(&stage, &Stage::frameSwapped, this, &Orvane::startFramework, once);
    } else {
        QMetaObject::invokeMethod(this, &Orvane::startFramework, Qt::QueuedConnection);
    }
}

bool Orvane::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Resize)
        stage_resizeHandler();
    return false;
}

void Orvane::showLaunchImage() {
    const QString file = platform::device::appFile(launchPicture);
    if (!QFileInfo::exists(file))
        return;
    _launchImage = std::make_unique<platform::Bitmap>();
    _launchImage->setObjectName("launchImage");
    _launchImage->setImage(platform::Texture(file).image(stage.size() * stage.effectiveDevicePixelRatio()));
    _launchImage->setSize(stage.size());
    _launchImage->setParentItem(stage.contentItem());
}

void Orvane::startFramework() {
    running.emplace(std::move(makeRoot), stage);
    running->start();
    connect(&*running, &Framework::rootCreated, this, [this] { _launchImage.reset(); });
    connect(&stage, &Stage::deactivated, this, &Orvane::stage_deactivateHandler);
}

void Orvane::stage_resizeHandler() {
    if (_launchImage)
        _launchImage->setSize(stage.size());
    if (running) {
        running->setStageSize(stage.size());
        running->setViewPort({running->viewPort().topLeft(), stage.size()});
    }
}

void Orvane::stage_deactivateHandler() {
    VarManager::bOpenBrowser = false;
    running->stop();
    // Only a return from the background starts the framework, and once however often it went there.
    connect(&stage, &Stage::activated, this, &Orvane::stage_activateHandler, Qt::UniqueConnection);
}

void Orvane::stage_activateHandler() {
    disconnect(&stage, &Stage::activated, this, &Orvane::stage_activateHandler);
    running->start();
}

} // namespace orvane
