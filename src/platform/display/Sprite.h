#pragma once

#include "platform/display/Bitmap.h"

class QPainter;

namespace orvane::platform {

/// An item that paints itself into an image at the stage's scale, and only while it is visible. It is
/// as sharp, and looks the same, with and without a GPU.
class Sprite : public Bitmap {
    Q_OBJECT
    /// A promise that every pixel is covered, which spares drawing what lies beneath.
    Q_PROPERTY(bool opaque MEMBER opaque)

protected:
    /// Paints in the item's own coordinates.
    virtual void paint(QPainter& painter) const = 0;
    /// Sprites with the same key and size share one image. An empty key shares nothing.
    virtual QString cacheKey() const { return {}; }
    /// True if `paint` uses neither fonts nor the sprite cache, and leaves the painter's transform alone.
    virtual bool paintsOnAnyThread() const { return false; }

    void repaint();

    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class SpritePainter;

    bool opaque = false;
    bool stale = true;
    bool queued = false;
    QMetaObject::Connection scaleWatch;
};

/// Draws the SVG picture at `address` into `box` from the sprite cache, aligned to whole pixels.
void drawPicture(QPainter& painter, const QString& address, const QRectF& box);

/// Draws one line of text centred in `box`, with `font` made smaller if it would not fit.
void drawFittedText(QPainter& painter, const QString& text, const QRectF& box, const QFont& font,
                    QColor color);

} // namespace orvane::platform
