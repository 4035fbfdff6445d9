#pragma once

#include "main/game/control/bet/BetControlPanel.h"
#include "main/game/control/chip/ChipPanel.h"
#include "main/game/control/report/TopRecentBetControl.h"

namespace orvane::game::roulette {

/// Confirm, Rebet and Clear in a row, without a click sound.
class RoBetControl : public control::BetControlPanel {
public:
    RoBetControl() : BetControlPanel(nullptr, "main/game/roulette/control/RoBetControl") {}
};

/// The bar under the board, with the chip strip and the bet commands.
class RoBottomControl : public control::Clip {
public:
    RoBottomControl() : Clip("main/game/roulette/control/RoBottomControl") {}

    RoBetControl& betControl = place<RoBetControl>("betControl", {485, 85});
    control::ChipPanel& chipPanel = place<control::ChipPanel>("chipPanel", {-25, 0});
};

/// The Recent Bet button, cut to the room beside the road.
class RoTopRecentBetControl : public control::TopRecentBetControl {
public:
    RoTopRecentBetControl() : TopRecentBetControl("main/game/roulette/control/RoTopRecentBetControl") {}
};

} // namespace orvane::game::roulette
