#pragma once

#include "main/game/control/card/CardTable.h"

namespace orvane::game::bacarat {

/// The screen of a Baccarat table.
class MainBacarat : public control::CardTable {
private:
    void buildPanels() override;
    control::BettingDesk::Rules deskRules() const override;
};

} // namespace orvane::game::bacarat
