/*
 * Deals a baccarat hand by the drawing rules and settles it, for a plain game and one with
 * insurance that differ in type, code and spot prefix. Cards lie in the outcome by slot, and 0
 * marks a card that was not dealt. Since 0 is worth no points, the same point functions serve
 * during the deal, at settlement and for a hand that is only partly shown. Insurance is looked up
 * in a table of offers and comes back as a spot with odds of its own.
 */
#include "practice/rules/Baccarat.h"

#include "practice/rules/Roads.h"

#include <algorithm>

namespace orvane::practice::baccarat {

namespace {

constexpr int natural = 8;
constexpr int highestDrawingHand = 5;

int valueOf(int card) {
    return rankOf(card) < 10 ? rankOf(card) : 0;
}

// The test for a standing player looks at the card's code and not its value: a ten is worth 0 as
// well, but its code, such as 110, is not 0. Against a drawn card the banker's own points pick the
// rule, so 6 points draw only on a 6 or 7. The default covers 0 to 2, which draw, and 7, which
// stands.
bool bankerDraws(int points, int playersThirdCard) {
    if (playersThirdCard == 0)
        return points <= highestDrawingHand;
    const int third = valueOf(playersThirdCard);
    switch (points) {
    case 3:
        return third != 8;
    case 4:
        return third >= 2 && third <= 7;
    case 5:
        return third >= 4 && third <= 7;
    case 6:
        return third == 6 || third == 7;
    default:
        return points <= 2;
    }
}

// Braces evaluate from left to right, so the draws fill the slots in dealing order. The player's
// third card must be settled before the banker's, which depends on it.
Outcome deal(const Draw& draw) {
    Outcome cards{draw(), draw(), draw(), draw(), 0, 0};
    if (playerPoints(cards) >= natural || bankerPoints(cards) >= natural)
        return cards;
    if (playerPoints(cards) <= highestDrawingHand)
        cards[Player3] = draw();
    if (bankerDraws(bankerPoints(cards), cards[Player3]))
        cards[Banker3] = draw();
    return cards;
}

// The fixed type serves the insured game as well, since beadOf() treats all types but DragonTiger
// as baccarat.
Bead resultOf(const Outcome& cards) {
    return beadOf(GameType::Baccarat, cards);
}

auto backing(Winner side, Odds odds) {
    return [=](const Outcome& cards) {
        const Winner winner = resultOf(cards).winner;
        return winner == side ? odds : winner == Winner::Tie ? stakeReturned : stakeLost;
    };
}

// The number after a spot's name only limits the order, while the function sets the payout. With a
// table maximum of 20000, the tie takes up to 20000 / 8 = 2500 in one order.
Game gameOf(GameType type, const QString& code, const QString& prefix) {
    return {
        .type = type,
        .code = code,
        .equipment = Equipment::Cards,
        .spots = {{prefix + "Deal", "Player", 1, backing(Winner::Player, 100)},
                  {prefix + "Bank", "Banker", 0.95, backing(Winner::Banker, 95)},
                  {prefix + "Tie", "Tie", 8,
                   [](const Outcome& cards) { return paidIf(resultOf(cards).winner == Winner::Tie, 800); }},
                  {prefix + "PPa", "P Pair", 11,
                   [](const Outcome& cards) { return paidIf(resultOf(cards).playerPair, 1100); }},
                  {prefix + "BPa", "B Pair", 11,
                   [](const Outcome& cards) { return paidIf(resultOf(cards).bankerPair, 1100); }}},
        .play = deal,
        .describe =
            [](const Outcome& cards) {
                return QString("Player %1, Banker %2").arg(playerPoints(cards)).arg(bankerPoints(cards));
            },
    };
}

struct Offer {
    int cardsShown;
    Winner leader;
    int points;
    Odds odds;
    const char* winCode;
};

// The first row that applies wins, so the order matters. Say the banker leads 4 to 2 and the
// player then draws a five for 7, on which the banker draws too: both "BiB12" and "BiP24" fit, and
// the hand gets the earlier one.
constexpr Offer offers[] = {
    {4, Winner::Banker, 4, 150, "BiB12"}, {4, Winner::Banker, 5, 200, "BiB13"},
    {4, Winner::Banker, 6, 300, "BiB14"}, {4, Winner::Banker, 7, 400, "BiB15"},
    {4, Winner::Player, 6, 300, "BiP13"}, {4, Winner::Player, 7, 400, "BiP14"},
    {5, Winner::Player, 4, 150, "BiP21"}, {5, Winner::Player, 5, 200, "BiP22"},
    {5, Winner::Player, 6, 300, "BiP23"}, {5, Winner::Player, 7, 400, "BiP24"},
    {5, Winner::Player, 8, 800, "BiP28"}, {5, Winner::Player, 9, 900, "BiP29"},
};

// Clearing the later slots takes the hand back to the moment of the offer. A hand with no card to
// come after that moment has no offer, which rules out naturals. As the leader is never a tie, the
// higher points are the leader's.
bool applies(const Offer& offer, const Outcome& cards) {
    const auto dealt = SlotCount - std::ranges::count(cards, 0);
    Outcome shown = cards;
    std::fill(shown.begin() + offer.cardsShown, shown.end(), 0);
    return dealt > offer.cardsShown && resultOf(shown).winner == offer.leader &&
           std::max(playerPoints(shown), bankerPoints(shown)) == offer.points;
}

Insurance insuranceOf(const Offer& offer) {
    const bool onPlayer = offer.leader == Winner::Player;
    const auto odds = [offer](const Outcome& cards) {
        const Winner winner = resultOf(cards).winner;
        // A nine cannot be beaten, so it is insured against the tie.
        if (winner == Winner::Tie && offer.points != 9)
            return stakeReturned;
        return paidIf(winner != offer.leader, offer.odds);
    };
    return {{.code = onPlayer ? "PI" : "BI", .name = onPlayer ? "P Insure" : "B Insure", .odds = odds},
            onPlayer ? "BiDeal" : "BiBank",
            offer.odds,
            offer.winCode,
            offer.cardsShown};
}

} // namespace

Game game() {
    return gameOf(GameType::Baccarat, "BA", "Ba");
}

Game gameWithInsurance() {
    return gameOf(GameType::BaccaratInsurance, "BI", "Bi");
}

int playerPoints(const Outcome& cards) {
    return (valueOf(cards[Player1]) + valueOf(cards[Player2]) + valueOf(cards[Player3])) % 10;
}

int bankerPoints(const Outcome& cards) {
    return (valueOf(cards[Banker1]) + valueOf(cards[Banker2]) + valueOf(cards[Banker3])) % 10;
}

std::optional<Insurance> insuranceFor(const Outcome& cards) {
    for (const Offer& offer : offers) {
        if (applies(offer, cards))
            return insuranceOf(offer);
    }
    return {};
}

} // namespace orvane::practice::baccarat
