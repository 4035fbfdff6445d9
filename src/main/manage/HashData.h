#pragma once

#include <QHash>
#include <QStringList>

namespace orvane::manage {

/// The string table of one language.
class HashData {
public:
    HashData() = default;
    /// An id that is repeated exactly takes the later text; of ids that differ only in case, the first
    /// counts.
    HashData(const QStringList& ids, const QStringList& texts);

    /// The text of `key`, whatever its letter case; the key itself when it has no entry.
    QString lookupString(const QString& key) const;

private:
    struct Entry {
        QString id;
        QString text;
    };

    QHash<QString, Entry> entries;
};

} // namespace orvane::manage
