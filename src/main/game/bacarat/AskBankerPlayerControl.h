#pragma once

#include "main/game/control/card/AskPanel.h"

namespace orvane::game::bacarat {

/// Asks for Banker or Player, and counts the shoe's wins, ties and pairs.
class AskBankerPlayerControl : public control::AskPanel {
public:
    AskBankerPlayerControl();
};

} // namespace orvane::game::bacarat
