#pragma once

#include <QString>

namespace orvane::libs {

/// Stateless helpers for money, texts and roads.
struct Utilities {
    Utilities() = delete;

    /// Rounds to `decimals` places; a half goes towards positive infinity.
    static double round2Decimal(double value, int decimals);

    /// An amount for display, such as "-$1,234.50". The fraction is cut after two digits, so that a balance
    /// never shows more than there is. What is not a finite number shows as "-".
    static QString currency(double value, int decimals = 2, const QString& symbol = "$");

    static QString findReplace(QString text, const QString& search, const QString& replacement);

    /// Removes the spaces; tabs and line breaks stay.
    static QString removeWhiteSpace(QString text);

    /// Where the latest result of a route grid of `count` cells stands, as a character position in `cells`.
    static int findLastResult(int count, QStringView cells);
};

} // namespace orvane::libs
