#pragma once

#include <QString>

namespace orvane::platform::device {

/// The full path of a file of the app's folder, such as "assets/language.xml".
QString appFile(const QString& relativePath);

/// Who made the device's system, such as "iOS" or "Debian GNU/Linux 12".
QString maker();

/// Gives back the memory of what is no longer shown. It is cheap enough to call within a frame.
void collectGarbage();

} // namespace orvane::platform::device
