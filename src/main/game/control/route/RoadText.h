#pragma once

#include <QStringList>

namespace orvane::game::control {

/// The entries of a road text that joins them by "-". A road without rounds arrives as "undefined".
inline QStringList roadEntries(const QString& text) {
    return text.isEmpty() || text == "undefined" ? QStringList() : text.split('-');
}

} // namespace orvane::game::control
