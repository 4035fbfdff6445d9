#pragma once

#include "main/game/control/bet/BetPlace.h"

namespace orvane::game::roulette {

/// The buttons of the 157 positions, each named by its layout id.
class RoBetButtonControl : public control::BetButtonControl {
public:
    explicit RoBetButtonControl(QQuickItem& art);
};

/// The stacks of the 157 positions. Nothing is paid out or swept away on them.
class RoChipContainerControl : public control::GameChipContainer {
public:
    RoChipContainerControl(QQuickItem& art, control::SoundManager& sounds);
};

/// The lights on the cells of the numbers and of the outside bets.
class RoHighLightControl : public control::ResultMarkers {
public:
    using ResultMarkers::ResultMarkers;

    /// Lights the winning number and the outside bets that it wins, and nothing else.
    void viewResult(const QString& result);
};

/// The Roulette board.
class RoBetPlace : public control::BetPlace {
public:
    explicit RoBetPlace(control::SoundManager& sounds);

    void setLanguage(const control::HashData& hash);
    void viewHighLigh(const QString& result) { highLight.viewResult(result); }

private:
    RoHighLightControl& highLight = wrap<RoHighLightControl>("highLight");
};

} // namespace orvane::game::roulette
