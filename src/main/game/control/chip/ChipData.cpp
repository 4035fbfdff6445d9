/*
 * Breaks an amount into chips greedily, from the largest down.
 */
#include "main/game/control/chip/ChipData.h"

#include <cmath>

namespace orvane::game::control {

std::vector<int> ChipData::stackFor(double total) {
    std::vector<int> stack;
    // Whole hundredths keep the subtraction free of binary fractions: 0.8 becomes 80, then 50, 20
    // and 10.
    double hundredths = std::round(total * 100);
    for (int chip = count - 1; chip >= 0; --chip) {
        const double value = std::round(chipValueArr[chip] * 100);
        while (hundredths >= value && stack.size() < tallestStack) {
            stack.push_back(chip);
            hundredths -= value;
        }
    }
    return stack;
}

} // namespace orvane::game::control
