#pragma once

#include "platform/display/Sprite.h"

#include <QHash>

#include <optional>

namespace orvane::platform {

/// A PNG or JPEG picture, or a region of one. It is decoded only when, and only as large as, it is needed.
class Texture {
public:
    explicit Texture(QString file, QRect region = {}) : file(std::move(file)), region(region) {}

    /// The pixels, stretched to `size` if one is given.
    QImage image(QSize size = {}) const;

private:
    QString file;
    QRect region;
};

/// A picture that holds many, with an XML description of their names and rectangles.
class TextureAtlas {
public:
    TextureAtlas(QString pictureFile, QString descriptionFile);

    std::optional<Texture> getTexture(const QString& name) const;
    QStringList getNames() const { return regions().keys(); }

private:
    const QHash<QString, QRect>& regions() const;

    QString pictureFile;
    QString descriptionFile;
    mutable std::optional<QHash<QString, QRect>> described;
};

/// A texture stretched over the item. A hidden one decodes nothing.
class TextureSprite : public Sprite {
public:
    explicit TextureSprite(Texture texture) : texture(std::move(texture)) {}

protected:
    void paint(QPainter& painter) const override;

private:
    Texture texture;
};

} // namespace orvane::platform
