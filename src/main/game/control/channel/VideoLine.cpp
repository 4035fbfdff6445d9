/*
 * Splits the configured text into records: "@" parts the lines and "#" the fields of one.
 */
#include "main/game/control/channel/VideoLine.h"

#include "main/fms/Limits.h"

namespace orvane::game::control {

std::vector<VideoLine> VideoLine::parseList(const manage::HashData& hash, const QString& list) {
    std::vector<VideoLine> lines;
    for (const QString& entry : list.split('@', Qt::SkipEmptyParts).mid(0, fms::limits::videoLines)) {
        const QStringList fields = entry.split('#');
        // The id loses its first character: "a7#host/app" gives id "7", url "host/app".
        const QString id = fields.first().mid(1);
        lines.push_back({id, hash.lookupString(id), fields.value(1)});
    }
    return lines;
}

} // namespace orvane::game::control
