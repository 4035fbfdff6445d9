/*
 * Feeds a game's rules with values: play() calls back into draw(), which gives rigged values
 * first, then cards from the shoe or numbers in the game's range.
 */
#include "practice/rules/Dealer.h"

namespace orvane::practice {

namespace {

constexpr int decks = 8;
constexpr int suits = 4;
constexpr int ranks = 13;

} // namespace

Dealer::Dealer(const Game& game, quint32 seed) : game(game), random(seed) {
    shuffle();
}

Outcome Dealer::play() {
    return game.play([this] { return draw(); });
}

void Dealer::shuffle() {
    shoe.clear();
    for (int card = 0; card < decks * suits * ranks; ++card)
        shoe << cardCode(card % suits + 1, card / suits % ranks + 1);
}

int Dealer::draw() {
    if (!rigged.isEmpty())
        return rigged.takeFirst();
    // Each card is taken from a random place, so the shoe itself can stay sorted.
    if (game.equipment == Equipment::Cards)
        return shoe.takeAt(random.bounded(int(shoe.size())));
    return random.bounded(game.lowest, game.highest + 1);
}

} // namespace orvane::practice
