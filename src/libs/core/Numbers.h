#pragma once

#include <QString>

/// The lenient readers of server texts and the one writer of amounts. None depends on the locale.
namespace orvane::libs {

/// A decimal number; blanks around it are ignored. An empty text is 0, and any other text is not-a-number.
double toNumber(QStringView text);

/// The number with its fraction cut, wrapped into 32 bits; 0 for what is not a finite number.
unsigned toUInt(double value);
unsigned toUInt(QStringView text);
int toInt(QStringView text);

/// Up to `length` characters from `position`, as far as the text goes; all the rest when `length` is -1.
QString slice(const QString& text, qsizetype position, qsizetype length = -1);

/// The shortest decimal text that reads back as `value`, without an exponent: 100, 12.5, 0.1.
QString numberText(double value);

} // namespace orvane::libs
