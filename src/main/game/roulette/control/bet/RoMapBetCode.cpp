#include "main/game/roulette/control/bet/RoMapBetCode.h"

namespace orvane::game::roulette {

using control::Spot;

namespace {

// An inside bet's code is its place on a grid of half cells. Numbers stand in the rows B (3 to 36), D and
// F (1 to 34) of the odd columns; the other places lie on the lines between them, and row K on the edge.
// Column 0 is the line beside the zero.
constexpr int columnCount = 24;

Spot position(const QString& id, const QString& code, int rate) {
    return {.type = id, .betCode = code, .rate = double(rate)};
}

Spot onGrid(const QString& id, QChar row, int column) {
    const int down = row == 'K' ? 3 : row == 'C' || row == 'E' ? 2 : 1;
    const int covered = column == 0 ? down + 1 : column % 2 == 0 ? 2 * down : down;
    return position(id, QString("Ro") + row + QString::number(column, columnCount), covered);
}

Spot number(int value) {
    if (value == 0)
        return position("num0", "RoS0", 1);
    return onGrid(QString("num%1").arg(value), QChar("BFD"[value % 3]), (value - 1) / 3 * 2 + 1);
}

/// "p1" to "p84" count down each column in turn: five places in an even one, two in an odd one.
Spot between(int count) {
    const int pair = (count - 1) / 7;
    const int place = (count - 1) % 7;
    return onGrid(QString("p%1").arg(count), QChar("BCDEFCE"[place]), 2 * pair + (place < 5 ? 0 : 1));
}

Spot street(int index) {
    return onGrid(QString("col1_%1").arg(index), 'K', 2 * index + 1);
}

Spot sixLine(int index) {
    return index == 0 ? position("col2_0", "RoA0", 4) : onGrid(QString("col2_%1").arg(index), 'K', 2 * index);
}

std::vector<Spot> allPositions() {
    std::vector<Spot> spots;
    for (int value = 0; value <= 36; ++value)
        spots.push_back(number(value));
    for (int count = 1; count < 27; ++count)
        spots.push_back(between(count));
    // The rest of the inside bets go out in nine interleaved passes.
    for (int pass = 0; pass < 9; ++pass) {
        for (int count = 27 + pass; count <= 84; count += 9)
            spots.push_back(between(count));
        for (int index = pass % 4; pass < 8 && index < 12; index += 4)
            spots.push_back(pass < 4 ? street(index) : sixLine(index));
    }
    spots.insert(spots.end(), {
                                  position("group1_12", "RoG0", 12),
                                  position("group2_12", "RoG1", 12),
                                  position("group3_12", "RoG2", 12),
                                  position("row1", "RoR2", 12),
                                  position("row2", "RoR1", 12),
                                  position("row3", "RoR0", 12),
                                  position("group19_36", "RoHB", 18),
                                  position("group1_18", "RoLB", 18),
                                  position("odd", "RoOD", 18),
                                  position("even", "RoEV", 18),
                                  position("red", "RoRZ", 18),
                                  position("black", "RoBZ", 18),
                              });
    return spots;
}

} // namespace

const std::vector<Spot>& RoMapBetCode::getArray() {
    static const std::vector<Spot> spots = allPositions();
    return spots;
}

} // namespace orvane::game::roulette
