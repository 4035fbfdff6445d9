#pragma once

#include <QString>

#include <array>
#include <vector>

namespace orvane::game::control {

enum class ChipColor { Green, Blue, Red, Yellow };

/// The denominations. A chip is named by its index in these lists.
struct ChipData {
    static constexpr int count = 24;
    static constexpr std::array<double, count> chipValueArr{
        0.1,    0.2,    0.5,     1,       2,       5,         10,        20,
        50,     100,    200,     500,     1'000,   2'000,     5'000,     10'000,
        20'000, 50'000, 100'000, 200'000, 500'000, 1'000'000, 2'000'000, 5'000'000};
    static constexpr std::array<const char*, count> chipTextArr{
        "0.1",  "0.2",  "0.5",  "1",   "2",   "5",   "10",   "20",   "50",   "100", "200", "500",
        "1000", "2000", "5000", "10K", "20K", "50K", "100K", "200K", "500K", "1M",  "2M",  "5M"};

    /// As many chips as any total up to the largest denomination needs.
    static constexpr std::size_t tallestStack = 24;

    static constexpr ChipColor colorOf(int chip) { return ChipColor(chip % 4); }

    /// The chips that make up `total`, largest first. A rest below the smallest chip is left out.
    static std::vector<int> stackFor(double total);
};

} // namespace orvane::game::control
