/*
 * Rounds and formats amounts, edits texts, and finds the end of the latest run in a route grid.
 * The grid is a flat text, column after column, with six cells of three characters each; a cell's
 * first character is its code and '0' marks an empty one. `RunWalker` moves one position through
 * it in fixed steps: find the column, go down, then sideways.
 */
#include "libs/core/Utilities.h"

#include "libs/core/Numbers.h"

#include <cmath>
#include <optional>

namespace orvane::libs {

namespace {

constexpr qsizetype cellLength = 3;
constexpr qsizetype rows = 6;
constexpr qsizetype columnLength = rows * cellLength;

/// Follows the latest run of a route grid from the top of its column to the end of its tail.
class RunWalker {
public:
    RunWalker(int count, QStringView cells) : cells(cells), end(count * cellLength) {}

    qsizetype lastCell() {
        findLatestColumn();
        walkDown();
        if (!walkRight())
            walkLeft();
        return at;
    }

private:
    using Code = std::optional<QChar>;
    static constexpr Code empty = QChar('0');

    // A position past the text has no value, which is different from the code '0' of an empty
    // cell.
    Code codeAt(qsizetype position) const { return position < cells.size() ? cells[position] : Code(); }

    void findLatestColumn() {
        // Starts at the last whole column: a count of 18 gives an end of 54 and the columns 2, 1
        // and 0.
        for (qsizetype column = end / columnLength - 1; column >= 0; --column) {
            if (codeAt(column * columnLength) != empty) {
                at = column * columnLength;
                run = codeAt(at);
                return;
            }
        }
    }

    void walkDown() {
        for (qsizetype row = 1; row < rows && codeAt(at + cellLength) == run; ++row) {
            at += cellLength;
            const qsizetype right = at + columnLength;
            const qsizetype left = at - columnLength;
            // An equal code beside the cell means that the run turns sideways here, so the descent
            // ends.
            if ((right < end && codeAt(right) == run) || (left > 0 && codeAt(left) == run))
                return;
        }
    }

    /// False when there is no room to the right.
    bool walkRight() {
        const qsizetype first = at + columnLength;
        const qsizetype limit = end - cellLength;
        // The columns passed here have an empty top cell, as `findLatestColumn` skipped them, so
        // codes found in this row are taken as the tail without comparing them. With a run filling
        // column 0 and turning at position 15, a code at 33 moves the result there.
        for (qsizetype next = first; next < limit; next += columnLength) {
            if (codeAt(next) != empty)
                at = next;
        }
        return first < limit;
    }

    void walkLeft() {
        while (at >= 2 * columnLength && codeAt(at - columnLength) == run)
            at -= columnLength;
    }

    QStringView cells;
    qsizetype end;
    qsizetype at = 0;
    Code run = empty;
};

/// Works on the decimal digits: in floating point, 1.15 × 100 is just below 115.
double cutToHundredths(double value) {
    const QString digits = numberText(value);
    const qsizetype point = digits.indexOf('.');
    // Keeps the point and two digits: "1.159" becomes "1.15", and "12.5" stays whole.
    return point < 0 ? value : toNumber(digits.left(point + 3));
}

} // namespace

double Utilities::round2Decimal(double value, int decimals) {
    const double factor = std::round(std::pow(10.0, decimals));
    const double scaled = value * factor;
    const double below = std::floor(scaled);
    // Halves go up, also below zero: with no decimals, 2.5 gives 3 and -2.5 gives -2.
    return (scaled - below >= 0.5 ? below + 1 : below) / factor;
}

QString Utilities::currency(double value, int decimals, const QString& symbol) {
    if (!std::isfinite(value))
        return "-";
    constexpr qsizetype group = 3;
    // The sign is left out until the end, so that it neither counts in the grouping nor lands
    // after the symbol.
    QString digits = QString::number(cutToHundredths(std::abs(value)), 'f', std::max(decimals, 0));
    const qsizetype wholeLength = decimals > 0 ? digits.indexOf('.') : digits.size();
    // Works from right to left, so that an inserted comma does not shift the places still to come:
    // "1234567.89" becomes "1234,567.89" and then "1,234,567.89".
    for (qsizetype at = wholeLength - group; at > 0; at -= group)
        digits.insert(at, ',');
    return (value < 0 ? "-" : "") + symbol + digits;
}

QString Utilities::findReplace(QString text, const QString& search, const QString& replacement) {
    // Qt finds an empty search text between all characters and would insert the replacement there.
    return search.isEmpty() ? text : text.replace(search, replacement);
}

QString Utilities::removeWhiteSpace(QString text) {
    return text.remove(' ');
}

// The result is a character position, not a cell number: 33 is cell 11.
int Utilities::findLastResult(int count, QStringView cells) {
    return int(RunWalker(count, cells).lastCell());
}

} // namespace orvane::libs
