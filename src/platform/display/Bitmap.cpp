#include "platform/display/Bitmap.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace orvane::platform {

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
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(old));
    if (shown.isNull())
        return nullptr;
    if (!node) {
        node.reset(window()->createImageNode());
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        uploaded = false;
    }
    if (!std::exchange(uploaded, true)) {
        QQuickWindow::CreateTextureOptions options = QQuickWindow::TextureCanUseAtlas;
        options.setFlag(QQuickWindow::TextureHasAlphaChannel, shown.hasAlphaChannel());
        node->setTexture(window()->createTextureFromImage(shown, options));
        node->setSourceRect(shown.rect());
    }
    node->setRect(boundingRect());
    return node.release();
}

void Bitmap::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

} // namespace orvane::platform
