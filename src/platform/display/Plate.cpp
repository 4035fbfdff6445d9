/*
 * Paints a rounded rectangle filled with a vertical gradient, with an edge and grid lines where
 * they are set. A property change emits `changed`, which the constructor ties to the repaint
 * inherited from Sprite. The actual painting comes later and may call `paint` for several strips
 * of the image on different threads, so `paint` and `paintGrid` only read the fields.
 */
#include "platform/display/Plate.h"

#include <QPainter>

namespace orvane::platform {

Plate::Plate() {
    connect(this, &Plate::changed, this, &Plate::repaint);
}

void Plate::paint(QPainter& painter) const {
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, topColor);
    fill.setColorAt(1, bottomColor.isValid() ? bottomColor : topColor);
    painter.setBrush(fill);

    const bool hasEdge = edgeColor.alpha() > 0;
    // A pen draws half its width on either side of the outline. An edge 4 wide therefore insets
    // the rectangle by 2, which keeps the whole stroke inside the item.
    const qreal inset = hasEdge ? edgeWidth / 2 : 0;
    painter.setPen(hasEdge ? QPen(edgeColor, edgeWidth) : QPen(Qt::NoPen));
    painter.drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), radius, radius);
    if (gridPitch > 0)
        paintGrid(painter);
}

void Plate::paintGrid(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(gridColor, 0));
    // No line falls on the item's own border: a width of 100 and a pitch of 25 give lines at 25,
    // 50 and 75, as 100 is not below 99.
    for (int i = 1; i * gridPitch < width() - 1; ++i)
        painter.drawLine(QLineF(i * gridPitch, 0, i * gridPitch, height()));
    for (int i = 1; i * gridPitch < height() - 1; ++i)
        painter.drawLine(QLineF(0, i * gridPitch, width(), i * gridPitch));
}

QString Plate::cacheKey() const {
    // An unset colour would report the same value as opaque black, so it gets -1, which no 32-bit
    // colour can equal.
    const auto code = [](QColor color) { return color.isValid() ? qint64(color.rgba()) : -1; };
    return QString::asprintf("plate %llx %llx %llx %llx %g %g %g", code(topColor), code(bottomColor),
                             code(edgeColor), code(gridColor), edgeWidth, radius, gridPitch);
}

} // namespace orvane::platform
