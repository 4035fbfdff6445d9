#include "main/lobby/panel/LobbyDealerImage.h"

#include "platform/display/Sprite.h"

#include <QPainter>

namespace orvane::lobby {

namespace {

/// Enough for the largest screens. A server may send far more, which every tile would hold on to.
constexpr QSize largestKept{480, 600};

QImage stretched(const QImage& image, QSize pixels) {
    return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

/// Scales the picture once for the window, instead of in every frame of a swipe.
class LobbyDealerImage::Photo : public platform::Sprite {
public:
    explicit Photo(const QImage& loaded) : picture(stretched(loaded, loaded.size().boundedTo(largestKept))) {}

private:
    void paint(QPainter& painter) const override {
        const QSize pixels = painter.transform().mapRect(boundingRect()).size().toSize();
        painter.drawImage(boundingRect(), stretched(picture, pixels));
    }

    QImage picture;
};

LobbyDealerImage::LobbyDealerImage() : Clip("main/lobby/panel/LobbyDealerImage") {}

void LobbyDealerImage::viewDealerImage(const QString& address) {
    disposeDealerImage();
    loader = std::make_unique<libs::LoadIMG>();
    connect(loader.get(), &libs::LoadIMG::loaded, this, &LobbyDealerImage::onLoaded);
    loader->initLoad(address);
}

void LobbyDealerImage::disposeDealerImage() {
    loader.reset();
    discard(std::exchange(container, nullptr));
}

void LobbyDealerImage::onLoaded(const libs::EventLoad& event) {
    if (!event.isComplete())
        return;
    container = &place<Photo>("photo", {}, event.bmpImage);
    container->setSize(size());
    setChildIndex(*container, 0);
}

} // namespace orvane::lobby
