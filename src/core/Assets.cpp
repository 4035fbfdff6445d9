/*
 * Sets up the shell's pictures and fonts at once and leaves the text database to the event loop,
 * so that reading it does not hold up the caller of `init`.
 */
#include "core/Assets.h"

#include "core/GameManager.h"
#include "platform/device/Device.h"
#include "platform/display/Art.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>

namespace orvane::core {

namespace {

platform::TextureAtlas atlas(const QString& name) {
    const QString stem = ":/art/core/" + name;
    return {stem + ".png", stem + ".xml"};
}

void loadTextDatabase() {
    QFile file(platform::device::appFile("assets/textdb/textFull.json"));
    if (file.open(QIODevice::ReadOnly)) {
        // Invalid JSON gives a null document, which is no object, so `txtdb` stays none.
        if (const QJsonDocument texts = QJsonDocument::fromJson(file.readAll()); texts.isObject())
            Assets::txtdb = texts.object();
    }
    qInfo(">>>>>percent=1");
}

} // namespace

void Assets::init() {
    // `ta2` is the first field set below, so it doubles as the mark of an earlier call.
    if (ta2)
        return;
    ta2 = atlas("atlas2");
    ta3 = atlas("atlas3");
    ta4 = atlas("atlas4");
    taAvatar = atlas("atlasLogin");
    t_login_background.emplace(login_background);
    t_logo.emplace(logo);
    platform::art::registerFonts(GameManager::fontName);
    QMetaObject::invokeMethod(qApp, loadTextDatabase, Qt::QueuedConnection);
}

} // namespace orvane::core
