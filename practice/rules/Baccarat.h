#pragma once

#include "practice/rules/Game.h"

#include <optional>

namespace orvane::practice::baccarat {

/// The places of an outcome, in dealing order.
enum Slot { Player1, Player2, Banker1, Banker2, Player3, Banker3, SlotCount };

Game game();
Game gameWithInsurance();

int playerPoints(const Outcome& cards);
int bankerPoints(const Outcome& cards);

/// An offer to insure a bet on the side that leads while cards are still to come.
struct Insurance {
    /// "PI" or "BI". It wins when the insured side does not.
    Spot spot;
    QString insuredCode;
    Odds odds;
    /// What the settled bet is called, which tells the offers apart.
    QString winCode;
    /// How many cards lie on the table when the offer is made.
    int cardsShown;
};

/// A hand has one offer at most. It depends only on the cards that are shown by then.
std::optional<Insurance> insuranceFor(const Outcome& cards);

} // namespace orvane::practice::baccarat
