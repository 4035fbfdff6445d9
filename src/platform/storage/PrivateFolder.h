#pragma once

#include <QDir>

#include <optional>

namespace orvane::platform {

/// A folder of small files that only the user can read.
class PrivateFolder {
public:
    explicit PrivateFolder(const QString& path) : folder(path) {}

    /// Makes the folder if it is not there.
    [[nodiscard]] bool create() const;

    QString pathOf(const QString& name) const { return folder.filePath(name); }
    bool has(const QString& name) const { return folder.exists(name); }
    std::optional<QByteArray> read(const QString& name) const;
    /// All or nothing: a write that fails or is interrupted leaves the earlier content whole.
    [[nodiscard]] bool write(const QString& name, const QByteArray& content) const;

private:
    QDir folder;
};

} // namespace orvane::platform
