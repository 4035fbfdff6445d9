#pragma once

#include "platform/time/Scope.h"

#include <QHash>
#include <QQuickItem>

#include <memory>

namespace orvane::platform {

class Stage;

/// A notice that travels through the display tree: to the listeners of its clip and, when it bubbles, on
/// to those of each ancestor.
struct DisplayEvent {
    explicit DisplayEvent(QString type, bool bubbles = false, bool cancelable = false)
        : type(std::move(type)), bubbles(bubbles), cancelable(cancelable) {}
    virtual ~DisplayEvent() = default;

    QString type;
    bool bubbles;
    bool cancelable;
};

/// A node of the display tree: art with named parts, the children that code adds, and a scope that
/// ends when the clip leaves the tree. A clip owns its children and scales about its top-left corner.
class Clip : public QQuickItem {
    Q_OBJECT

public:
    Clip();
    /// Shows "art/<artName>.qml" and takes its size.
    explicit Clip(const QString& artName);
    /// Takes the place and the name of `group`, a piece of another clip's art, and makes it its own art.
    explicit Clip(QQuickItem& group);

    using QQuickItem::position;
    void position(qreal x, qreal y) { setPosition({x, y}); }
    virtual void initialize(bool visible) { setVisible(visible); }

    /// The part of the art with this name, whatever its letter case, or null.
    template <typename T = QQuickItem>
    T* findPart(const QString& name) const {
        return qobject_cast<T*>(parts.value(name.toLower()));
    }

    /// The part of the art with this name. Without it the build is broken, and the program ends.
    template <typename T = QQuickItem>
    T& part(const QString& name) const {
        T* found = findPart<T>(name);
        if (!found)
            failForMissingPart(name);
        return *found;
    }

    /// All named parts of the art that are a `T`.
    template <typename T = QQuickItem>
    QList<T*> partsOf() const {
        QList<T*> found;
        for (QQuickItem* item : parts) {
            if (T* typed = qobject_cast<T*>(item))
                found.append(typed);
        }
        return found;
    }

    /// Makes a `T` and adds it on top of the other children.
    template <typename T, typename... Args>
    T& add(Args&&... args) {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...), *this);
    }

    /// As `add`, with a name and a place.
    template <typename T, typename... Args>
    T& place(const QString& name, QPointF at, Args&&... args) {
        T& child = add<T>(std::forward<Args>(args)...);
        child.setObjectName(name);
        child.setPosition(at);
        return child;
    }

    /// Makes a `T` inside the art's placeholder `name`. It takes over the name, and the size if it has none.
    template <typename T, typename... Args>
    T& mount(const QString& name, Args&&... args) {
        QQuickItem& placeholder = part(name);
        T& child = adopt(std::make_unique<T>(std::forward<Args>(args)...), placeholder);
        takeOver(placeholder, child);
        return child;
    }

    /// Makes a `T` whose art is the group `name` of this clip's art.
    template <typename T, typename... Args>
    T& wrap(const QString& name, Args&&... args) {
        auto child = std::make_unique<T>(part(name), std::forward<Args>(args)...);
        child->setParent(this);
        return *child.release();
    }

    /// Moves a child to `index` in the stacking order, or to the top when there are fewer children.
    void setChildIndex(QQuickItem& child, qsizetype index);

    /// Takes `item` out of the tree at once and deletes it later, so it may be inside its own signal.
    static void discard(QQuickItem* item);

    void dispatchEvent(const DisplayEvent& event);

    /// The stage that shows this clip, or null while it is not in the tree.
    Stage* stage() const;

    const Scope& scope() const { return stay; }

signals:
    void eventDispatched(const orvane::platform::DisplayEvent& event);

protected:
    /// Calls `handler` on each `signal` of `sender` until this clip leaves the tree.
    template <typename Sender, typename Signal, typename Handler>
    void listen(const Sender& sender, Signal signal, Handler handler) const {
        stay.listen(sender, signal, std::move(handler));
    }

    /// Children hear of it before their parents.
    virtual void onAdded() {}
    /// The scope has ended by then.
    virtual void onRemoved() {}

    /// Art without a size of its own follows the clip's.
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    template <typename T>
    T& adopt(std::unique_ptr<T> child, QQuickItem& holder) {
        child->setParent(this);
        child->setParentItem(&holder);
        return *child.release();
    }

    void setArt(QQuickItem& art);
    static void takeOver(QQuickItem& placeholder, QQuickItem& child);
    [[noreturn]] void failForMissingPart(const QString& name) const;

    QQuickItem* stretchedArt = nullptr;
    QHash<QString, QQuickItem*> parts;
    Scope stay;
};

} // namespace orvane::platform
