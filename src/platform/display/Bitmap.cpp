/*
 * Draws a QImage as one texture in the scene graph. setImage() marks the texture as out of date
 * and asks for an update; updatePaintNode() then uploads the image if needed and hands the item's
 * box to a SnappingNode, which can still shift the picture before a frame is rendered.
 */
#include "platform/display/Bitmap.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>

#include <cmath>

namespace orvane::platform {

namespace {

/// A GPU blurs a picture that lies between two pixels. Before each frame this node moves its picture onto
/// whole pixels, provided that it is shown upright and at its own size.
class SnappingNode : public QSGNode {
public:
    explicit SnappingNode(const QQuickWindow& window) : picture(*window.createImageNode()) {
        picture.setOwnsTexture(true);
        picture.setFiltering(QSGTexture::Linear);
        appendChildNode(&picture);
        // With the software renderer preprocess() is not called, and the rectangle from setBox()
        // stands.
        setFlag(UsePreprocess, window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software);
    }

    void setBox(const QRectF& newBox, qreal devicePixelRatio) {
        box = newBox;
        ratio = devicePixelRatio;
        picture.setRect(box);
    }

    void preprocess() override {
        const QTransform toPixels = toWindow() * QTransform::fromScale(ratio, ratio);
        const QRectF covered = toPixels.mapRect(box);
        const QSizeF own = picture.sourceRect().size();
        const bool fits = !toPixels.isRotating() && std::abs(covered.width() - own.width()) < 1 &&
                          std::abs(covered.height() - own.height()) < 1;
        // A 100 by 40 picture that would land on pixel (10.4, 20.6) is moved to (10, 21), then
        // mapped back into the node's own coordinates. When rotated, or a pixel or more off its
        // own size, it keeps the plain box.
        picture.setRect(fits ? toPixels.inverted().mapRect(QRectF(covered.topLeft().toPoint(), own)) : box);
    }

    QSGImageNode& picture;

private:
    QTransform toWindow() const {
        QTransform transform;
        // QTransform works on row vectors, so multiplying on the right while walking up applies
        // the nearest ancestor's matrix first.
        for (const QSGNode* above = parent(); above; above = above->parent()) {
            if (above->type() == TransformNodeType)
                transform *= static_cast<const QSGTransformNode*>(above)->matrix().toTransform();
        }
        return transform;
    }

    QRectF box;
    qreal ratio = 1;
};

} // namespace

Bitmap::Bitmap() {
    setFlag(ItemHasContents);
}

void Bitmap::setImage(const QImage& image) {
    if (image.cacheKey() == shown.cacheKey())
        return;
    shown = image;
    uploaded = false;
    update();
}

QSGNode* Bitmap::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    std::unique_ptr<SnappingNode> node(static_cast<SnappingNode*>(old));
    // Returning null also deletes the old node through `node`, which the scene graph leaves to
    // this function.
    if (shown.isNull())
        return nullptr;
    if (!node) {
        node = std::make_unique<SnappingNode>(*window());
        // A new node has no texture, even if this image was uploaded for an earlier one.
        uploaded = false;
    }
    if (!std::exchange(uploaded, true)) {
        QQuickWindow::CreateTextureOptions options = QQuickWindow::TextureCanUseAtlas;
        options.setFlag(QQuickWindow::TextureHasAlphaChannel, shown.hasAlphaChannel());
        node->picture.setTexture(window()->createTextureFromImage(shown, options));
        node->picture.setSourceRect(shown.rect());
    }
    node->setBox(boundingRect(), window()->effectiveDevicePixelRatio());
    return node.release();
}

void Bitmap::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

} // namespace orvane::platform
