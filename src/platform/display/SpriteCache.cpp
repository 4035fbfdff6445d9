/*
 * Keeps one image for each combination of key, width and height in a map that lasts as long as the
 * program. `get` draws what is missing and returns implicitly shared copies, and `releaseUnused`
 * relies on that sharing to tell which images are still held elsewhere.
 */
#include "platform/display/SpriteCache.h"

#include <QPainter>
#include <QSvgRenderer>

#include <map>

namespace orvane::platform::SpriteCache {

namespace {

auto& images() {
    static std::map<std::tuple<QString, int, int>, QImage> cache;
    return cache;
}

} // namespace

QImage get(const QString& key, QSize pixels, const std::function<QImage()>& draw) {
    QImage& image = images()[{key, pixels.width(), pixels.height()}];
    // A drawing that came out null is tried again at the next call.
    if (image.isNull())
        image = draw();
    return image;
}

QImage picture(const QString& address, QSize pixels) {
    return get(address, pixels, [&] {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QSvgRenderer(address).render(&painter);
        return image;
    });
}

void releaseUnused() {
    // An image is detached when the map holds the only reference to its pixels.
    std::erase_if(images(), [](const auto& entry) { return entry.second.isDetached(); });
}

} // namespace orvane::platform::SpriteCache
