#pragma once

#include "main/game/control/card/AskPanel.h"

namespace orvane::game::dragontiger {

/// Asks for Dragon or Tiger, and counts the shoe's wins and ties.
class AskDragonTigerControl : public control::AskPanel {
public:
    AskDragonTigerControl()
        : AskPanel("main/game/dragontiger/AskDragonTigerControl",
                   {{{"btnDra", "askDra_"}, {"btnTig", "askTig_"}}},
                   {{"tfDra", isFirstSideWin}, {"tfTig", isSecondSideWin}, {"tfTie", isTie}},
                   {{"lbAskDra", "askdragon"},
                    {"lbAskTig", "asktiger"},
                    {"lbDra", "lbDragon"},
                    {"lbTig", "lbTiger"},
                    {"lbTie", "lbTie"}}) {}
};

} // namespace orvane::game::dragontiger
