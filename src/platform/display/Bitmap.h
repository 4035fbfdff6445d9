/*
 * Declares an item that draws a QImage through the scene graph and updates when the image or the
 * item's size changes.
 */
#pragma once

#include <QImage>
#include <QQuickItem>

namespace orvane::platform {

/// An image, stretched smoothly over the item.
class Bitmap : public QQuickItem {
    Q_OBJECT

public:
    Bitmap();

    const QImage& image() const { return shown; }
    void setImage(const QImage& image);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QImage shown;
    // False while updatePaintNode() still has to make a texture from `shown`.
    bool uploaded = false;
};

} // namespace orvane::platform
