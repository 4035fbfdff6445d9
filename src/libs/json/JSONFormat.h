#pragma once

#include <QJsonArray>

#include <optional>

namespace orvane::libs {

/// Helpers for the JSON texts that the server and the link exchange.
struct JSONFormat {
    JSONFormat() = delete;

    /// Turns every single quote into a double quote.
    static QString jsonFormat(QString text);

    /// Nothing when `text` is not a JSON list.
    static std::optional<QJsonArray> readList(const QString& text);

    /// A text as it is, a number in its shortest decimal form, a boolean as a word; else a null text.
    static QString textOf(const QJsonValue& value);

    /// A number as it is, and anything else read from its text.
    static double numberOf(const QJsonValue& value);

    /// Neither missing nor null.
    static bool isPresent(const QJsonValue& value) { return !value.isUndefined() && !value.isNull(); }
};

} // namespace orvane::libs
