/*
 * Sets up the Baccarat ask panel by handing its base three tables: the two buttons, the counters
 * with a test on the bead code, and the labels.
 */
#include "main/game/bacarat/AskBankerPlayerControl.h"

#include "main/game/bacarat/Bead.h"

namespace orvane::game::bacarat {

// One code can pass several tests: 13 splits into winner 1 and pairs 3, so both pair counters
// match it.
AskBankerPlayerControl::AskBankerPlayerControl()
    : AskPanel("main/game/bacarat/AskBankerPlayerControl", {{{"btnBanker", "askB_"}, {"btnPlayer", "askP_"}}},
               {{"tfBanker", isFirstSideWin},
                {"tfBankerP", [](unsigned code) { return Bead(code).hasBankerPair(); }},
                {"tfPlayer", isSecondSideWin},
                {"tfPlayerP", [](unsigned code) { return Bead(code).hasPlayerPair(); }},
                {"tfTie", isTie}},
               {{"lbAskBanker", "lbAskBanker"},
                {"lbAskPlayer", "lbAskPlayer"},
                {"lbBanker", "lbBanker"},
                {"lbBankerP", "lbBankerP"},
                {"lbPlayer", "lbPlayer"},
                {"lbPlayerP", "lbPlayerP"},
                {"lbTie", "lbTie"}}) {}

} // namespace orvane::game::bacarat
