#pragma once

#include <QFont>
#include <QString>

#include <memory>

class QQuickItem;

namespace orvane::platform::art {

/// Makes the items of "art/<name>.qml". Art that does not load is a broken build and ends the program.
std::unique_ptr<QQuickItem> load(const QString& name);

/// Compiles the art below "art/<folder>" in the background, so that it loads quickly when it is needed.
void prepare(const QString& folder);

/// The address of the picture "art/<name>.svg".
QString picture(const QString& name);

/// Makes the embedded fonts available, the text face also under the family name `alias`.
void registerFonts(const QString& alias);

/// The embedded text face, which falls back to the embedded Chinese and Thai ones.
QFont font(int pixelSize, bool bold);

} // namespace orvane::platform::art
