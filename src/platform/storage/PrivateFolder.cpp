/*
 * Reads and writes whole small files in one folder, and closes the folder and each file it writes
 * to other users.
 */
#include "platform/storage/PrivateFolder.h"

#include <QSaveFile>

namespace orvane::platform {

namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

bool PrivateFolder::create() const {
    // mkpath also succeeds on a folder that exists, so each write, which calls this, sets the
    // permissions again.
    return folder.mkpath(".") && QFile::setPermissions(folder.path(), ownerOnly | QFile::ExeOwner);
}

std::optional<QByteArray> PrivateFolder::read(const QString& name) const {
    QFile file(pathOf(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray content = file.readAll();
    return file.error() == QFile::NoError ? std::optional(std::move(content)) : std::nullopt;
}

bool PrivateFolder::write(const QString& name, const QByteArray& content) const {
    // The content goes to a temporary file, closed to others before the first byte, which replaces
    // the old file on commit.
    QSaveFile file(pathOf(name));
    // Unbuffered, since a commit does not notice that flushing the buffer failed.
    return create() && file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           file.setPermissions(ownerOnly) && file.write(content) == content.size() && file.commit();
}

} // namespace orvane::platform
