/*
 * Converts between texts and numbers without throwing: unreadable input becomes not-a-number,
 * which the integer readers turn into 0.
 */
#include "libs/core/Numbers.h"

#include <QLocale>

#include <cmath>

namespace orvane::libs {

double toNumber(QStringView text) {
    text = text.trimmed();
    bool isNumber = true;
    const double value = text.isEmpty() ? 0 : text.toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

unsigned toUInt(double value) {
    constexpr double wrap = 0x1p32;
    // The remainder keeps its sign and fits 64 bits, so the last cast wraps: -1 gives 4294967295,
    // and 4294967301 gives 5.
    return std::isfinite(value) ? unsigned(qint64(std::fmod(value, wrap))) : 0;
}

unsigned toUInt(QStringView text) {
    return toUInt(toNumber(text));
}

int toInt(QStringView text) {
    return int(toUInt(text));
}

QString slice(const QString& text, qsizetype position, qsizetype length) {
    return position < 0 || length < -1 ? QString() : text.mid(position, length);
}

QString numberText(double value) {
    if (std::isnan(value))
        return "NaN";
    // The zero case also catches negative zero, which would print as "-0".
    return value == 0 ? "0" : QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace orvane::libs
