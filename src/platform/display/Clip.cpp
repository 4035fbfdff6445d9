/*
 * Builds clips from art, indexes the named parts of that art, and follows each clip into and out
 * of a window. The constructors that take art end in setArt(), which fills the lookup behind
 * part(); itemChange() calls onAdded() on entry and, on exit, ends the scope before onRemoved().
 */
#include "platform/display/Clip.h"

#include "platform/display/Art.h"
#include "platform/display/Stage.h"

#include <QPointer>

namespace orvane::platform {

Clip::Clip() {
    setTransformOrigin(TopLeft);
}

Clip::Clip(const QString& artName) : Clip() {
    setArt(adopt(art::load(artName), *this));
}

Clip::Clip(QQuickItem& group) : Clip() {
    // stackBefore() needs both items under one parent, so this clip joins the group's parent
    // before the group moves inside it.
    setParentItem(group.parentItem());
    stackBefore(&group);
    setPosition(group.position());
    takeOver(group, *this);
    group.setParentItem(this);
    group.setPosition({});
    setArt(group);
}

void Clip::setArt(QQuickItem& art) {
    setSize(art.size());
    if (art.size().isNull())
        stretchedArt = &art;
    // Breadth first: where a name stands twice, the part nearer to the art's root is the one meant.
    QList<QQuickItem*> items = art.childItems();
    // The list grows while it is walked, so an index is used; iterators might not survive the
    // append.
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString name = items[i]->objectName().toLower();
        if (!name.isEmpty() && !parts.contains(name))
            parts.insert(name, items[i]);
        items += items[i]->childItems();
    }
}

void Clip::takeOver(QQuickItem& placeholder, QQuickItem& child) {
    // Parts indexed earlier still lead to the placeholder under this name; only the object name
    // moves to the child.
    child.setObjectName(placeholder.objectName());
    placeholder.setObjectName({});
    if (child.size().isNull())
        child.setSize(placeholder.size());
}

void Clip::failForMissingPart(const QString& name) const {
    qFatal("The art of %s has no part \"%s\" of the type asked for", typeid(*this).name(), qPrintable(name));
}

void Clip::setChildIndex(QQuickItem& child, qsizetype index) {
    QList<QQuickItem*> others = childItems();
    others.removeOne(&child);
    // With A, B and C as the others, index 1 puts the child just below B, and 3 or more puts it on
    // top.
    if (index < others.size())
        child.stackBefore(others[index]);
    else if (!others.isEmpty())
        child.stackAfter(others.last());
}

void Clip::discard(QQuickItem* item) {
    if (!item)
        return;
    item->setParentItem(nullptr);
    item->deleteLater();
}

void Clip::dispatchEvent(const DisplayEvent& event) {
    // The way is fixed first, since a listener may take this clip out of the tree.
    QList<QPointer<Clip>> way{this};
    for (QQuickItem* item = parentItem(); item && event.bubbles; item = item->parentItem())
        way.append(qobject_cast<Clip*>(item));
    for (const QPointer<Clip>& clip : way) {
        if (clip)
            emit clip->eventDispatched(event);
    }
}

Stage* Clip::stage() const {
    return qobject_cast<Stage*>(window());
}

void Clip::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (stretchedArt)
        stretchedArt->setSize(now.size());
}

void Clip::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    if (data.window) {
        onAdded();
    } else {
        stay.end();
        onRemoved();
    }
}

} // namespace orvane::platform
