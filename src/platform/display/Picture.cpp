/*
 * Paints SVG art into sprites, whole or as a wedge, and repaints when the source or the angle is
 * set.
 */
#include "platform/display/Picture.h"

#include "platform/display/Art.h"
#include "platform/display/SpriteCache.h"

#include <QPainter>
#include <QSvgRenderer>

namespace orvane::platform {

void Picture::setSource(const QString& source) {
    if (std::exchange(name, source) == source)
        return;
    repaint();
    emit sourceChanged();
}

void Picture::paint(QPainter& painter) const {
    if (!name.isEmpty())
        QSvgRenderer(art::picture(name)).render(&painter, boundingRect());
}

void Pie::setDegree(qreal degree) {
    wedge = std::clamp(degree, 0.0, 360.0);
    repaint();
}

void Pie::paint(QPainter& painter) const {
    if (wedge <= 0)
        return;
    // Filling with the picture as a brush keeps the wedge's edges smooth, which clipping would not.
    const QRect box(0, 0, painter.device()->width(), painter.device()->height());
    constexpr int unitsPerDegree = 16;
    // `box` is measured in device pixels, so a scale already set on the painter must not apply to
    // it.
    painter.resetTransform();
    painter.setPen(Qt::NoPen);
    painter.setBrush(SpriteCache::picture(art::picture(source()), box.size()));
    // QPainter counts sixteenths of a degree anticlockwise from three o'clock: the start is 90 *
    // 16 = 1440, and a wedge of 45 degrees spans 720.
    painter.drawPie(box, 90 * unitsPerDegree, qRound(wedge * unitsPerDegree));
}

} // namespace orvane::platform
