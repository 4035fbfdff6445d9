#pragma once

#include "main/game/control/card/CardTable.h"

namespace orvane::game::dragontiger {

/// The screen of a Dragon Tiger table: one card a side, and the higher one wins.
class MainDragonTiger : public control::CardTable {
private:
    void buildPanels() override;
    control::BettingDesk::Rules deskRules() const override;
};

} // namespace orvane::game::dragontiger
