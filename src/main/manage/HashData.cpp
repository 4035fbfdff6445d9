/*
 * Stores texts under upper-cased ids, so that lookups ignore case.
 */
#include "main/manage/HashData.h"

namespace orvane::manage {

HashData::HashData(const QStringList& ids, const QStringList& texts) {
    for (qsizetype slot = 0; slot < ids.size(); ++slot) {
        const QString key = ids[slot].toUpper();
        const auto earlier = entries.constFind(key);
        // The stored spelling decides: after "ok", a second "ok" replaces the text and "OK" is
        // skipped.
        if (earlier == entries.cend() || earlier->id == ids[slot])
            entries.insert(key, {ids[slot], texts.value(slot)});
    }
}

QString HashData::lookupString(const QString& key) const {
    const auto entry = entries.constFind(key.toUpper());
    return entry == entries.cend() ? key : entry->text;
}

} // namespace orvane::manage
