#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>

namespace orvane::lobby {

/// The least and the most that a player may bet, as the server wrote them.
struct BetRange {
    QString min;
    QString max;
};

/// The ranges that every table is offered with: the Baccarat ones of each currency in the server's list.
QList<BetRange> offeredRanges(const QJsonArray& currencies);

} // namespace orvane::lobby
