#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orvane::practice {

/// Play money, in hundredths.
using Money = std::int64_t;
inline constexpr Money unit = 100;

/// What a stake wins, in hundredths of itself: 95 is 0.95 to 1.
using Odds = int;
inline constexpr Odds stakeLost = -100;
inline constexpr Odds stakeReturned = 0;

/// What a round brought: card codes by slot (0 where none was dealt), the number, four coins (1 is red) or
/// three faces.
using Outcome = std::vector<int>;

/// Gives the next card, number, coin or face.
using Draw = std::function<int()>;

struct BetRange {
    Money min;
    Money max;
};

/// What the lobby offers. A Roulette table keeps to the first.
inline constexpr BetRange betRanges[] = {
    {10 * unit, 1000 * unit},   {20 * unit, 2000 * unit},   {50 * unit, 5000 * unit},
    {100 * unit, 10000 * unit}, {200 * unit, 20000 * unit},
};

/// Something to bet on.
struct Spot {
    QString code;
    QString name;
    /// One order may put the table maximum over this on the spot.
    double divisor = 1;
    std::function<Odds(const Outcome&)> odds;
};

enum class GameType { Baccarat, BaccaratInsurance, DragonTiger, Roulette, Sedie, FishPrawnCrab };
inline constexpr int gameTypeCount = 6;

enum class Equipment { Cards, Wheel, Bowl };

/// The rules of one game.
struct Game {
    GameType type;
    QString code;
    Equipment equipment;
    /// What the wheel, a coin or a die can show.
    int lowest = 0;
    int highest = 0;
    /// An order does not say which range the player chose, so a table takes what any of them allows.
    BetRange range{betRanges[0].min, std::rbegin(betRanges)->max};
    std::vector<Spot> spots;
    std::function<Outcome(const Draw&)> play;
    /// The outcome in words.
    std::function<QString(const Outcome&)> describe;

    static const Game& of(GameType type);
    /// Null for a code that the game does not have.
    const Spot* spot(const QString& spotCode) const;
};

/// A card's code is its suit, 1 to 4, times 100, plus its rank, 1 to 13.
constexpr int cardCode(int suit, int rank) {
    return suit * 100 + rank;
}
constexpr int rankOf(int card) {
    return card % 100;
}

/// The house keeps what is less than a hundredth.
constexpr Money winnings(Money stake, Odds odds) {
    return stake * odds / 100;
}

constexpr Odds paidIf(bool won, Odds odds) {
    return won ? odds : stakeLost;
}

int redCoins(const Outcome& coins);

} // namespace orvane::practice
