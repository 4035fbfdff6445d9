/*
 * Holds the rules of Dragon Tiger, Sedie and Fish Prawn Crab, and gathers them with the baccarat
 * and roulette games in one table. A game is data plus functions: one draws an outcome, each spot
 * turns that outcome into odds, and another puts it into words. The table is constant and lasts
 * for the rest of the run, so a dealer can keep a reference to its game.
 */
#include "practice/rules/Game.h"

#include "practice/rules/Baccarat.h"
#include "practice/rules/Roads.h"
#include "practice/rules/Roulette.h"

#include <QStringList>

#include <algorithm>

namespace orvane::practice {

namespace {

auto drawing(std::size_t count) {
    return [count](const Draw& draw) {
        Outcome outcome(count);
        // The algorithm works on a copy of `draw`, so a source must share its state between
        // copies, as the dealer's does by capturing a pointer.
        std::ranges::generate(outcome, draw);
        return outcome;
    };
}

Game dragonTiger() {
    // A tie costs either side half its stake: the odds are -50, so a stake of 1000 loses 500. Only
    // ranks count, never suits.
    const auto side = [](Winner backed) {
        return [backed](const Outcome& cards) {
            const Winner winner = beadOf(GameType::DragonTiger, cards).winner;
            return winner == Winner::Tie ? stakeLost / 2 : paidIf(winner == backed, 100);
        };
    };
    const auto tie = [](const Outcome& cards) { return paidIf(rankOf(cards[0]) == rankOf(cards[1]), 800); };
    return {
        .type = GameType::DragonTiger,
        .code = "DT",
        .equipment = Equipment::Cards,
        .spots = {{"DtDWin", "Dragon", 1, side(Winner::Dragon)},
                  {"DtTWin", "Tiger", 1, side(Winner::Tiger)},
                  {"DtTie", "Tie", 8, tie}},
        .play = drawing(2),
        .describe =
            [](const Outcome& cards) {
                return QString("Dragon %1, Tiger %2").arg(rankOf(cards[0])).arg(rankOf(cards[1]));
            },
    };
}

Game sedie() {
    const auto spot = [](const QString& code, const QString& name, Odds odds, const QList<int>& counts) {
        // Dividing by 100.0 keeps the fraction: odds of 950 give a divisor of 9.5.
        return Spot{code, name, odds / 100.0,
                    [=](const Outcome& coins) { return paidIf(counts.contains(redCoins(coins)), odds); }};
    };
    return {
        .type = GameType::Sedie,
        .code = "SD",
        .equipment = Equipment::Bowl,
        .highest = 1,
        .spots = {spot("Sd00", "4 White", 950, {0}), spot("Sd01", "3 White", 250, {1}),
                  spot("Sd02", "2 Red", 150, {2}), spot("Sd03", "3 Red", 250, {3}),
                  spot("Sd04", "4 Red", 950, {4}), spot("SdOd", "Odd", 97, {1, 3}),
                  spot("SdEv", "Even", 97, {0, 2, 4})},
        .play = drawing(4),
        .describe =
            [](const Outcome& coins) {
                return QString("%1 Red, %2 White").arg(redCoins(coins)).arg(std::ranges::count(coins, 0));
            },
    };
}

Game fishPrawnCrab() {
    static const QStringList faces = {"Gourd", "Crab", "Prawn", "Fish", "Stag", "Rooster"};
    Game game{
        .type = GameType::FishPrawnCrab,
        .code = "HC",
        .equipment = Equipment::Bowl,
        .lowest = 1,
        .highest = 6,
        .play = drawing(3),
        .describe =
            [](const Outcome& dice) {
                return faces[dice[0] - 1] + ", " + faces[dice[1] - 1] + ", " + faces[dice[2] - 1];
            },
    };
    for (int face = game.lowest; face <= game.highest; ++face) {
        // Each die that shows the face adds 1 to 1, so two of them pay 200. With none, the product
        // would be 0, which means a returned stake, so paidIf() has to turn it into a loss.
        game.spots.push_back(
            {"hl" + QString::number(face), faces[face - 1], 2.5, [face](const Outcome& dice) {
                 const int showing = int(std::ranges::count(dice, face));
                 return paidIf(showing > 0, showing * 100);
             }});
    }
    return game;
}

} // namespace

// Games are found by type, so their order here is free, but each type needs an entry and
// gameTypeCount must match. Building on the first call rather than at load time matters because
// roulette reads a list in its own file that might not be initialised yet.
const Game& Game::of(GameType type) {
    static const Game games[gameTypeCount] = {
        baccarat::game(), baccarat::gameWithInsurance(), dragonTiger(), roulette::game(), sedie(),
        fishPrawnCrab(),
    };
    return *std::ranges::find(games, type, &Game::type);
}

// The pointer leads into the game's own list and is good for as long as that list is unchanged.
const Spot* Game::spot(const QString& spotCode) const {
    const auto found = std::ranges::find(spots, spotCode, &Spot::code);
    return found == spots.end() ? nullptr : &*found;
}

int redCoins(const Outcome& coins) {
    return int(std::ranges::count(coins, 1));
}

} // namespace orvane::practice
