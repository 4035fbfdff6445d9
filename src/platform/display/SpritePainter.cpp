/*
 * Paints all queued sprites in one call, in two phases. `paintAll` first gives each sprite an
 * image whose pixels are still undrawn, and `plan` cuts that image into bands of rows.
 * `paintBands` then draws the bands: those that any thread may paint are shared with the global
 * thread pool, and the rest stay on the calling thread. It returns only when every band is done.
 */
#include "platform/display/SpritePainter.h"

#include "platform/display/SpriteCache.h"

#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

#include <atomic>

namespace orvane::platform {

namespace {
constexpr int pixelsPerBand = 160'000;
constexpr int bandsPerWorker = 3;
constexpr int maxWorkers = 5;
} // namespace

void SpritePainter::enqueue(Sprite& sprite) {
    // Once only: a second image would free the first, into which bands still point.
    if (!std::exchange(sprite.queued, true))
        due.emplace_back(&sprite);
}

void SpritePainter::paintAll(qreal pixelScale) {
    for (const QPointer<Sprite>& sprite : std::exchange(due, {})) {
        if (!sprite)
            continue;
        sprite->queued = false;
        // A sprite hidden since it was queued is still stale, so it is queued again when it is
        // shown.
        if (!sprite->isVisible() || !sprite->window())
            continue;
        sprite->stale = false;
        const QSize pixels = (sprite->size() * pixelScale).toSize();
        // When the cache has the key, `planned` is not called and no bands are added. That also
        // holds for the second of two equal sprites in one frame, whose image is drawn through the
        // bands of the first.
        const QString key = sprite->cacheKey();
        const auto planned = [&] { return plan(*sprite, pixels); };
        if (pixels.isEmpty())
            sprite->setImage({});
        else if (key.isEmpty())
            sprite->setImage(planned());
        else
            sprite->setImage(
                SpriteCache::get((sprite->opaque ? "opaque " : "sprite ") + key, pixels, planned));
    }
    paintBands();
}

/// Gives the image at once. Its bands share its memory, and are painted before anything draws it.
QImage SpritePainter::plan(const Sprite& sprite, QSize pixels) {
    QImage image(pixels, sprite.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    const bool shared = sprite.paintsOnAnyThread();
    // An image 800 wide and 500 high gets bands of 200, 200 and 100 rows. One wider than
    // `pixelsPerBand` still gets a row for each band, since a height of 0 would never end the
    // loop. A sprite bound to this thread gets a single band.
    const int bandHeight = shared ? std::max(pixelsPerBand / pixels.width(), 1) : pixels.height();
    for (int top = 0; top < image.height(); top += bandHeight) {
        QImage rows(image.scanLine(top), pixels.width(), std::min(bandHeight, pixels.height() - top),
                    image.bytesPerLine(), image.format());
        (shared ? sharedBands : ownBands).push_back({&sprite, std::move(rows), top, pixels});
    }
    return image;
}

void SpritePainter::paintBands() {
    // Each thread takes the next index in one atomic step, so no band is painted twice.
    std::atomic<std::size_t> next = 0;
    const auto takeSharedBands = [&] {
        for (std::size_t index = next++; index < sharedBands.size(); index = next++)
            sharedBands[index].paint();
    };

    QSemaphore finished;
    const auto help = [&] {
        takeSharedBands();
        finished.release();
    };
    int workers = 0;
    // Ten bands ask for 3 workers, two bands for none, and fifteen or more for 5.
    const int wanted = std::min(int(sharedBands.size()) / bandsPerWorker, maxWorkers);
    // `tryStart` fails rather than waits when the pool has no free thread. Only helpers that did
    // start are counted, or `acquire` would wait for ever.
    while (workers < wanted && QThreadPool::globalInstance()->tryStart(help))
        ++workers;

    for (Band& band : ownBands)
        band.paint();
    takeSharedBands();
    // The helpers use local variables of this function, so it must not return before the last of
    // them has released.
    finished.acquire(workers);
    ownBands.clear();
    sharedBands.clear();
}

void SpritePainter::Band::paint() {
    // The memory of a new image is not initialised.
    rows.fill(sprite->opaque ? Qt::black : Qt::transparent);
    QPainter painter(&rows);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The shift is in pixels and so comes before the scale: in a band whose `top` is 200, row 200
    // of the whole image lands on row 0. Scaling by the whole image's size makes the bands join
    // without a seam.
    painter.translate(0, -top);
    painter.scale(whole.width() / sprite->width(), whole.height() / sprite->height());
    sprite->paint(painter);
}

} // namespace orvane::platform
