/*
 * Collects the "ba" bet ranges, in any letter case, from all currencies in the server's order.
 */
#include "main/lobby/BetRange.h"

#include "libs/json/JSONFormat.h"

#include <QJsonObject>

namespace orvane::lobby {

using libs::JSONFormat;

QList<BetRange> offeredRanges(const QJsonArray& currencies) {
    QList<BetRange> ranges;
    for (const QJsonValue currency : currencies) {
        // A currency without this list yields an empty array and so adds no range.
        const QJsonArray bets = currency["MinMaxBets"].toArray();
        for (const QJsonValue bet : bets) {
            if (bet["GameTypeId"].toString().toLower() == "ba")
                ranges.append({JSONFormat::textOf(bet["MinBet"]), JSONFormat::textOf(bet["MaxBet"])});
        }
    }
    return ranges;
}

} // namespace orvane::lobby
