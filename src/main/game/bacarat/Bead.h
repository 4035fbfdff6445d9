#pragma once

namespace orvane::game::bacarat {

/// One hand of the shoe. The first digit of its code is the winner (1 Banker, 2 Player, 3 Tie) and the
/// second its pairs (0 none, 1 Banker, 2 Player, 3 both).
struct Bead {
    explicit Bead(unsigned code) : winner(code / 10), pairs(code % 10) {}

    bool isValid() const { return winner >= 1 && winner <= 3 && pairs <= 3; }
    bool hasBankerPair() const { return isValid() && (pairs == 1 || pairs == 3); }
    bool hasPlayerPair() const { return isValid() && (pairs == 2 || pairs == 3); }

    unsigned winner;
    unsigned pairs;
};

} // namespace orvane::game::bacarat
