#pragma once

#include <QVariant>

#include <optional>

/// AMF0 values as variants: `double`, `bool`, `QString`, `QVariantMap`, `QVariantList`, and an invalid
/// variant for null and undefined.
namespace orvane::platform::rtmp::amf0 {

/// Any integer type is written as a number.
QByteArray encode(const QVariantList& values);

/// Nothing when the bytes are malformed, nest too deeply or hold too many values.
std::optional<QVariantList> decode(QByteArrayView bytes);

} // namespace orvane::platform::rtmp::amf0
