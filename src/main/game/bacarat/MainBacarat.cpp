/*
 * Builds the screen of a Baccarat table and names the call that sends its bets. Both methods fill
 * in hooks of CardTable, which holds the rest of the table's behaviour; panels passed to use() are
 * handed to that base, and the video, count-down and similar parts go through its add methods.
 */
#include "main/game/bacarat/MainBacarat.h"

#include "main/game/bacarat/AskBankerPlayerControl.h"
#include "main/game/bacarat/BacaratBetPlace.h"
#include "main/game/bacarat/BacaratCardPanel.h"
#include "main/game/bacarat/RouteBacarat.h"

namespace orvane::game::bacarat {

using namespace control;

void MainBacarat::buildPanels() {
    addVideo("baVideo", videoBox);
    use(place<AskBankerPlayerControl>("baAskBP", {5, 175}));
    use(place<RouteBacarat>("baRoute", {5, 556}));
    use(place<BacaratBetPlace>("baBetPlace", {210, 410}, sounds()));
    use(place<ChipPanel>("baChipPanel", {380, 200}));
    use(place<BacaratCardPanel>("baCardPanel", {216, 300}));
    addCountDown("baCountDown", {925, 130});
    addBetStatus("baGameStatusInfo", {1085, 75});
    use(place<BetControlPanel>("baBetControl", {1085, 284}, &sounds()));
    addStatusLine("baMessage", {640, 507});
    addInfoPanel("baGameInfo");
    addSetupPanel("baGameSetup");
    addTopBar("baTopControl");
    use(place<TopRecentBetControl>("baTopRecentBet", {1085, 5}));
    addReport("baRecentBet");
    addAlert("baAlert");
}

// Only placeBet is named, so the other members of Rules keep their defaults.
BettingDesk::Rules MainBacarat::deskRules() const {
    return {.placeBet = &fms::FMSConnection::getMemberBetBacarat};
}

} // namespace orvane::game::bacarat
