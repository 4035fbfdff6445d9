#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orvane::game::control {

inline constexpr std::array<unsigned, 18> RED_ARRAY{1,  3,  5,  7,  9,  12, 14, 16, 18,
                                                    19, 21, 23, 25, 27, 30, 32, 34, 36};

enum class NumberColor : std::uint8_t { Green, Red, Black };

NumberColor colorOfNumber(unsigned number);

/// The winning numbers of a Roulette road text, the newest first. An entry that is no number reads as 0.
std::vector<unsigned> newestNumbersFirst(const QString& roadText);

} // namespace orvane::game::control
