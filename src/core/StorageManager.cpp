/*
 * Gives the process one encrypted store, opened on the first `getInstance` call, and passes texts
 * through it as UTF-8 in both directions.
 */
#include "core/StorageManager.h"

#include <QStandardPaths>

namespace orvane::core {

QString StorageManager::strDataImage =
#include "core/DefaultAvatar.inc"
    ;

StorageManager& StorageManager::getInstance() {
    static StorageManager instance(
        {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/orvane/store",
         std::make_unique<platform::SystemKeychain>()});
    return instance;
}

void StorageManager::SaveKey(const QString& key, const QString& content) {
    if (!store.setItem(key, content.toUtf8()))
        qInfo().noquote() << "The value of" << key << "could not be saved";
}

QString StorageManager::ReadKey(const QString& key) {
    // A caller cannot tell a saved text "null" from a missing value, since both come back as the
    // same text.
    if (const std::optional<QByteArray> item = store.getItem(key))
        return QString::fromUtf8(item->constData(), item->size());
    qInfo("There was no value to be read!");
    return noValue;
}

} // namespace orvane::core
