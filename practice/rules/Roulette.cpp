/*
 * Builds the roulette game, with one draw from 0 to 36 and spots for the outside bets and the grid
 * of the board. The outside bets state their numbers, while a grid position gets them from its row
 * and column. Limit and payout both follow from how many numbers a spot covers, so one function
 * makes every spot.
 */
#include "practice/rules/Roulette.h"

#include <QStringList>

namespace orvane::practice::roulette {

namespace {

using Numbers = QList<int>;

constexpr int highestNumber = 36;
const Numbers red = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

Numbers every(int step, int first, int last) {
    Numbers numbers;
    for (int number = first; number <= last; number += step)
        numbers << number;
    return numbers;
}

// One number pays 36 / 1 - 1 = 35 to 1 and eighteen pay 1 to 1. The division is whole, so the
// count must divide 36, as 1, 2, 3, 4, 6, 12 and 18 do. The divisor 1 / rate raises the limit with
// the count: eighteen numbers take eighteen times the table maximum.
Spot spot(const QString& position, const QString& name, const Numbers& numbers) {
    const int rate = int(numbers.size());
    return {"Ro" + position, name, 1.0 / rate, [=](const Outcome& outcome) {
                return paidIf(numbers.contains(outcome[0]), (highestNumber / rate - 1) * 100);
            }};
}

/// A position that is named after its numbers: "17", "17/20", "1-6".
Spot spot(const QString& position, const Numbers& numbers) {
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    // The numbers must be in rising order for this to find a run. 1, 2, 3 becomes "1-3", while 1,
    // 2, 4, 5 has a gap and becomes "1/2/4/5".
    const bool isRun = numbers.size() > 2 && numbers == every(1, numbers.first(), numbers.last());
    return spot(position, isRun ? texts.first() + '-' + texts.last() : texts.join('/'), numbers);
}

/// The numbers that a position of the grid touches. Odd columns run through the streets, even ones between
/// them, and column 0 along the zero; `places` are the row's places in a street, 1 to 3.
Numbers touched(int column, const Numbers& places) {
    Numbers numbers;
    if (column == 0)
        numbers << 0;
    // An odd column gives one street and an even one above 0 gives two. For all three places,
    // column 5 gives street 2, so 7 to 9, and column 4 gives streets 1 and 2, so 4 to 9.
    for (int street = std::max(column - 1, 0) / 2; street <= column / 2; ++street) {
        for (const int place : places)
            numbers << 3 * street + place;
    }
    return numbers;
}

std::vector<Spot> spots() {
    // Black starts from 1, so zero is in neither colour and both lose on it.
    Numbers black = every(1, 1, highestNumber);
    black.removeIf([](int number) { return red.contains(number); });
    std::vector<Spot> all = {
        spot("S0", {0}),
        spot("G0", every(1, 1, 12)),
        spot("G1", every(1, 13, 24)),
        spot("G2", every(1, 25, 36)),
        spot("LB", every(1, 1, 18)),
        spot("HB", every(1, 19, 36)),
        spot("R0", "Column 3", every(3, 3, 36)),
        spot("R1", "Column 2", every(3, 2, 36)),
        spot("R2", "Column 1", every(3, 1, 36)),
        spot("OD", "Odd", every(2, 1, 36)),
        spot("EV", "Even", every(2, 2, 36)),
        spot("RZ", "Red", red),
        spot("BZ", "Black", black),
    };
    constexpr int columnCount = 24;
    const std::pair<QString, Numbers> rows[] = {{"B", {3}},    {"C", {2, 3}}, {"D", {2}},
                                                {"E", {1, 2}}, {"F", {1}},    {"K", {1, 2, 3}}};
    for (const auto& [row, places] : rows) {
        for (int column = 0; column < columnCount; ++column) {
            // Base 24 keeps the column to one character, up to "n" for 23: "Bn" is the number 36.
            const QString position = row + QString::number(column, columnCount);
            // The first four lie where row K meets the zero, but have a code of their own.
            all.push_back(spot(position == "K0" ? "A0" : position, touched(column, places)));
        }
    }
    return all;
}

} // namespace

Game game() {
    // The lowest number is left at its default of 0, which puts the zero on the wheel.
    return {
        .type = GameType::Roulette,
        .code = "RO",
        .equipment = Equipment::Wheel,
        .highest = highestNumber,
        .range = betRanges[0],
        .spots = spots(),
        .play = [](const Draw& draw) { return Outcome{draw()}; },
        .describe =
            [](const Outcome& outcome) {
                const int number = outcome[0];
                return QString::number(number) + (number == 0            ? " Green"
                                                  : red.contains(number) ? " Red"
                                                                         : " Black");
            },
    };
}

} // namespace orvane::practice::roulette
