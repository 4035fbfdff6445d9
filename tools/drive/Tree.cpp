#include "drive/Tree.h"

#include "platform/display/TextField.h"

#include <QJsonArray>

#include <cxxabi.h>

namespace orvane::drive {

namespace {

/// From the type itself, since the meta-object knows neither classes without Q_OBJECT nor what QML wraps.
QString classOf(const QQuickItem& item) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(item).name(), nullptr, nullptr, nullptr), std::free);
    QString name = demangled.get();
    name.remove("QQmlPrivate::QQmlElement<");
    return name.section('<', 0, 0).section('>', 0, 0).section("::", -1).trimmed();
}

/// A text field reports the text, so the item that draws it would only say the same again.
bool isListed(const QQuickItem& item) {
    const bool drawsField =
        item.inherits("QQuickText") && qobject_cast<platform::TextField*>(item.parentItem());
    return item.isVisible() && item.opacity() > 0 && !drawsField;
}

} // namespace

QJsonObject treeOf(const QQuickItem& item) {
    QList<QQuickItem*> items = item.childItems();
    std::ranges::stable_sort(items, {}, &QQuickItem::z);
    QJsonArray children;
    for (const QQuickItem* child : items) {
        if (isListed(*child))
            children.append(treeOf(*child));
    }
    const QRect rect = item.mapRectToScene({{}, item.size()}).toRect();
    return {{"class", classOf(item)},
            {"name", item.objectName()},
            {"text", item.property("text").toString()},
            {"rect", QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()}},
            {"children", children}};
}

} // namespace orvane::drive
