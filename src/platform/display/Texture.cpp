/*
 * Reads pictures, or rectangles of larger ones, from files at the size in which they are shown. An
 * atlas reads its XML description at the first lookup and keeps the result. `getTexture` merely
 * pairs the picture file with a rectangle; decoding waits for `Texture::image`, which a
 * TextureSprite calls each time it paints.
 */
#include "platform/display/Texture.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QXmlStreamReader>

namespace orvane::platform {

namespace {

QHash<QString, QRect> readRegions(const QString& descriptionFile) {
    QFile file(descriptionFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};

    QHash<QString, QRect> regions;
    for (QXmlStreamReader xml(&file); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"SubTexture")
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        // A missing or unreadable number counts as 0.
        const auto number = [&](const char* name) { return attributes.value(name).toInt(); };
        // If a name occurs twice, the later rectangle replaces the earlier one.
        regions.insert(attributes.value("name").toString(),
                       QRect(number("x"), number("y"), number("width"), number("height")));
    }
    return regions;
}

} // namespace

QImage Texture::image(QSize size) const {
    QImageReader reader(file);
    // The reader clips before it scales, so the region is in the file's own pixels. A null region
    // means the whole picture, and an invalid size means no scaling.
    reader.setClipRect(region);
    reader.setScaledSize(size);
    return reader.read();
}

TextureAtlas::TextureAtlas(QString pictureFile, QString descriptionFile)
    : pictureFile(std::move(pictureFile)), descriptionFile(std::move(descriptionFile)) {}

std::optional<Texture> TextureAtlas::getTexture(const QString& name) const {
    if (!regions().contains(name))
        return {};
    return Texture(pictureFile, regions().value(name));
}

const QHash<QString, QRect>& TextureAtlas::regions() const {
    // An empty result is kept as well, so a description that could not be opened is not tried
    // again.
    if (!described)
        described = readRegions(descriptionFile);
    return *described;
}

void TextureSprite::paint(QPainter& painter) const {
    // The painter's transform holds the scale of the sprite's image: an item of 100 by 50 at scale
    // 2 is decoded at 200 by 100.
    const QSize pixels = painter.deviceTransform().mapRect(boundingRect()).size().toSize();
    painter.drawImage(boundingRect(), texture.image(pixels));
}

} // namespace orvane::platform
