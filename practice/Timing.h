#pragma once

#include "platform/time/Clock.h"
#include "practice/rules/Game.h"

namespace orvane::practice {

/// How long the steps of a round take. What the app needs for its own animations is never shortened.
struct Timing {
    /// A `pace` of 2 halves what may be shortened.
    explicit Timing(double pace);

    std::chrono::seconds betting;
    std::chrono::seconds insurance;
    std::chrono::seconds shake;
    /// From the end of betting to the result, at a table without cards.
    Millis spin;
    Millis betweenCards;
    /// How long the app is told to hold back a card and a result.
    Millis cardDelay;
    Millis resultDelay;
    /// How long the window of a round stays open once its count-down has reached 0. The app's count-down
    /// runs out a second later, and real servers close both before and after that: the casino takes
    /// turns, round by round.
    static Millis overrun(int deal) { return deal % 2 == 0 ? 1250ms : 0ms; }

    /// Until the app has turned over a card that is dealt now.
    Millis reveal() const;

    /// Moments of a round's end, counted from the result.
    struct Ending {
        Millis payout;
        /// Once the app has drawn the shoe's last road, and before it clears the table: it answers every
        /// status by drawing the round's stakes.
        Millis shuffle;
        /// Once the app has cleared the table.
        Millis nextRound;
    };
    Ending ending(Equipment equipment) const;
};

} // namespace orvane::practice
