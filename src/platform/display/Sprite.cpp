/*
 * Decides when a sprite needs a new image, and offers two drawing helpers for use inside `paint`.
 * A new size, stage or pixel scale leads to `repaint`, which marks the sprite stale and, if it is
 * visible, queues it with the stage's painter. A hidden sprite just stays stale and is queued once
 * it is shown. `updatePolish` then has the whole queue painted before the frame is drawn.
 */
#include "platform/display/Sprite.h"

#include "platform/display/SpriteCache.h"
#include "platform/display/Stage.h"

#include <QPainter>

namespace orvane::platform {

void Sprite::repaint() {
    stale = true;
    auto* stage = qobject_cast<Stage*>(window());
    if (stage && isVisible()) {
        stage->spritePainter().enqueue(*this);
        // Makes Qt Quick call `updatePolish` before the next frame; queueing alone would not get
        // the sprite painted.
        polish();
    }
}

void Sprite::updatePolish() {
    // The first sprite of a frame to get here has them all painted.
    if (auto* stage = qobject_cast<Stage*>(window()))
        stage->spritePainter().paintAll(stage->pixelScale());
}

void Sprite::geometryChange(const QRectF& now, const QRectF& before) {
    Bitmap::geometryChange(now, before);
    if (now.size() != before.size())
        repaint();
}

void Sprite::itemChange(ItemChange change, const ItemChangeData& data) {
    Bitmap::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue && stale)
        repaint();
    if (change != ItemSceneChange)
        return;
    // Has to come before the check for a new stage, so that a sprite taken out of its window no
    // longer follows the old one. At the first scene change the connection is still empty, and
    // this does nothing.
    disconnect(scaleWatch);
    if (const auto* stage = qobject_cast<const Stage*>(data.window)) {
        scaleWatch = connect(stage, &Stage::pixelScaleChanged, this, &Sprite::repaint);
        repaint();
    }
}

void drawPicture(QPainter& painter, const QString& address, const QRectF& box) {
    const QTransform transform = painter.transform();
    const QRectF target = transform.mapRect(box);
    const QSize pixels = target.size().toSize();
    if (pixels.isEmpty())
        return;
    // The picture already has its size in device pixels, so it is drawn without the transform.
    // With a scale of 1.5, a box of 20 by 10 asks the cache for 30 by 15 pixels.
    painter.resetTransform();
    painter.drawImage(target.topLeft().toPoint(), SpriteCache::picture(address, pixels));
    painter.setTransform(transform);
}

void drawFittedText(QPainter& painter, const QString& text, const QRectF& box, const QFont& font,
                    QColor color) {
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    // A text 200 wide in a box of 150 is scaled by 0.75; one that fits keeps its size.
    const qreal shrink = width > box.width() ? box.width() / width : 1;
    painter.save();
    painter.translate(box.center());
    painter.scale(shrink, shrink);
    painter.setFont(font);
    painter.setPen(color);
    // The origin is now the middle of the box. Putting the baseline half a capital's height below
    // it centres the capitals, whatever the font's ascent and descent.
    painter.drawText(QPointF(-width / 2, metrics.capHeight() / 2), text);
    painter.restore();
}

} // namespace orvane::platform
