#pragma once

#include "platform/display/Sprite.h"

#include <QColor>

namespace orvane::platform {

/// A rounded rectangle with a vertical gradient, an edge and, if wanted, a hairline grid.
class Plate : public Sprite {
    Q_OBJECT
    Q_PROPERTY(QColor topColor MEMBER topColor NOTIFY changed)
    /// Unset, the plate is plain `topColor`.
    Q_PROPERTY(QColor bottomColor MEMBER bottomColor NOTIFY changed)
    Q_PROPERTY(QColor edgeColor MEMBER edgeColor NOTIFY changed)
    Q_PROPERTY(qreal edgeWidth MEMBER edgeWidth NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY changed)
    Q_PROPERTY(QColor gridColor MEMBER gridColor NOTIFY changed)
    Q_PROPERTY(qreal gridPitch MEMBER gridPitch NOTIFY changed)
    /// Keeps taps from reaching what lies beneath.
    Q_PROPERTY(bool blocksTaps READ blocksTaps WRITE setBlocksTaps)

public:
    Plate();

    bool blocksTaps() const { return acceptedMouseButtons() != Qt::NoButton; }
    void setBlocksTaps(bool blocks) { setAcceptedMouseButtons(blocks ? Qt::LeftButton : Qt::NoButton); }

signals:
    void changed();

protected:
    void paint(QPainter& painter) const override;
    QString cacheKey() const override;
    bool paintsOnAnyThread() const override { return true; }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

private:
    void paintGrid(QPainter& painter) const;

    QColor topColor = Qt::transparent;
    QColor bottomColor;
    QColor edgeColor = Qt::transparent;
    qreal edgeWidth = 1;
    qreal radius = 0;
    QColor gridColor;
    qreal gridPitch = 0;
};

} // namespace orvane::platform
