#pragma once

#include <QJsonObject>
#include <QQuickItem>

namespace orvane::drive {

/// `item` and what is visible below it, back to front, as nested {"class", "name", "text", "rect",
/// "children"}.
QJsonObject treeOf(const QQuickItem& item);

} // namespace orvane::drive
