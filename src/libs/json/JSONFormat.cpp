/*
 * Converts between JSON values and plain texts or numbers, so that callers need not care whether a
 * number was sent as 12 or "12".
 */
#include "libs/json/JSONFormat.h"

#include "libs/core/Numbers.h"

#include <QJsonDocument>

namespace orvane::libs {

QString JSONFormat::jsonFormat(QString text) {
    // Apostrophes inside a text are changed as well.
    return text.replace('\'', '"');
}

std::optional<QJsonArray> JSONFormat::readList(const QString& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    return document.isArray() ? std::optional(document.array()) : std::nullopt;
}

QString JSONFormat::textOf(const QJsonValue& value) {
    // `QJsonValue::toString` gives a null text for numbers and booleans, so these are handled
    // first.
    if (value.isDouble())
        return numberText(value.toDouble());
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    return value.toString();
}

double JSONFormat::numberOf(const QJsonValue& value) {
    return value.isDouble() ? value.toDouble() : toNumber(textOf(value));
}

} // namespace orvane::libs
