#pragma once

#include "platform/display/Sprite.h"

#include <QPointer>

#include <vector>

namespace orvane::platform {

/// Paints the sprites that a frame needs, all at once just before it is drawn. A new screen needs many, so
/// the work is shared with other cores; this thread waits, and no item changes meanwhile.
class SpritePainter {
public:
    void enqueue(Sprite& sprite);
    void paintAll(qreal pixelScale);

private:
    /// Some rows of a sprite's image.
    struct Band {
        const Sprite* sprite;
        QImage rows;
        int top;
        QSize whole;

        void paint();
    };

    QImage plan(const Sprite& sprite, QSize pixels);
    void paintBands();

    std::vector<QPointer<Sprite>> due;
    std::vector<Band> ownBands;
    std::vector<Band> sharedBands;
};

} // namespace orvane::platform
