#pragma once

#include <QImage>

#include <functional>

/// Drawings kept as images, so that each is painted once for each size.
namespace orvane::platform::SpriteCache {

/// The image of `key` at `pixels`; `draw` makes it when it is not there.
QImage get(const QString& key, QSize pixels, const std::function<QImage()>& draw);

/// The SVG picture at `address`, stretched to `pixels`.
QImage picture(const QString& address, QSize pixels);

/// Forgets the images that nothing shows.
void releaseUnused();

} // namespace orvane::platform::SpriteCache
