#include "platform/device/Device.h"

#include "platform/display/SpriteCache.h"

#include <QCoreApplication>
#include <QDir>

namespace orvane::platform::device {

QString appFile(const QString& relativePath) {
    // In a build tree the app's files lie beside the programs, in an installed tree under share/.
    static const QDir folder = [] {
        const QDir beside(QCoreApplication::applicationDirPath());
        return beside.exists("assets") ? beside : QDir(beside.filePath("../share/orvane"));
    }();
    return folder.filePath(relativePath);
}

QString maker() {
    return QSysInfo::prettyProductName();
}

void collectGarbage() {
    SpriteCache::releaseUnused();
}

} // namespace orvane::platform::device
