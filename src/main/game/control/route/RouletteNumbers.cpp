/*
 * Colours roulette numbers and reads them from a road text.
 */
#include "main/game/control/route/RouletteNumbers.h"

#include "libs/core/Numbers.h"
#include "main/game/control/route/RoadText.h"

#include <algorithm>

namespace orvane::game::control {

NumberColor colorOfNumber(unsigned number) {
    if (number == 0)
        return NumberColor::Green;
    // The binary search needs RED_ARRAY in ascending order. Whatever is neither 0 nor listed
    // counts as black.
    return std::ranges::binary_search(RED_ARRAY, number) ? NumberColor::Red : NumberColor::Black;
}

std::vector<unsigned> newestNumbersFirst(const QString& roadText) {
    std::vector<unsigned> numbers;
    for (const QString& entry : roadEntries(roadText))
        numbers.push_back(libs::toUInt(entry));
    // The text runs from oldest to newest: "5-0-32" becomes 32, 0, 5.
    std::ranges::reverse(numbers);
    return numbers;
}

} // namespace orvane::game::control
