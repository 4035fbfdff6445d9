#pragma once

#include "platform/display/Sprite.h"

namespace orvane::platform {

/// An SVG picture stretched over the item. A hidden one loads nothing.
class Picture : public Sprite {
    Q_OBJECT
    /// The picture's path below "art/", without ".svg".
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)

public:
    QString source() const { return name; }
    void setSource(const QString& source);

signals:
    void sourceChanged();

protected:
    void paint(QPainter& painter) const override;
    QString cacheKey() const override { return name; }
    bool paintsOnAnyThread() const override { return true; }

private:
    QString name;
};

/// A picture of which only a wedge shows, from twelve o'clock anticlockwise.
class Pie : public Picture {
    Q_OBJECT

public:
    qreal degree() const { return wedge; }
    void setDegree(qreal degree);

protected:
    void paint(QPainter& painter) const override;
    QString cacheKey() const override { return {}; }
    bool paintsOnAnyThread() const override { return false; }

private:
    qreal wedge = 0;
};

} // namespace orvane::platform
