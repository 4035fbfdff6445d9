#pragma once

#include "main/fms/Records.h"

#include <optional>

/// The parsers of the server's texts. They keep no state, and any text is safe to give them.
namespace orvane::fms::payload {

QList<FilterEntry> filterEntries(const QString& filterText);
/// The tables that `filter` admits, by order number and then by id.
QList<TableRecord> tableList(const QString& text, const QList<FilterEntry>& filter);

QString photoAddress(const QString& photoTemplate, const QString& dealerId);
QList<DealerImage> dealerImages(const QString& text, const QString& photoTemplate);

/// The id of the table that a lobby route text is about.
QString routeTableId(const QString& text);
TableRouteInfo tableRoute(const QString& text, const QString& gameType);

QString balance(const QString& text);
QString serverDateTime(const QString& text);

/// The confirmed amounts as a JSON list; nothing when the text cannot be read.
std::optional<QString> betAmtList(const QString& text);
/// The result of each bet as a JSON list; nothing when the text cannot be read or its records are empty.
std::optional<QString> winLoseList(const QString& text);

/// A null text for a game type without results.
QString gameResult(const QString& text, const QString& gameType);
BetPool betPool(const QString& text);
Insurance insurance(const QString& text, int seconds);
/// "left", "right", "center" or a null text.
QString bowlSide(const QString& text);

} // namespace orvane::fms::payload
