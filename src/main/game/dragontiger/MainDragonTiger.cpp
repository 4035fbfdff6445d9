/*
 * Lays out the Dragon Tiger table and names the server call that places its bets. buildPanels
 * creates the panels at their positions on the screen, and the base table takes them over from
 * there.
 */
#include "main/game/dragontiger/MainDragonTiger.h"

#include "main/game/dragontiger/AskDragonTigerControl.h"
#include "main/game/dragontiger/DragonTigerBetPlace.h"
#include "main/game/dragontiger/DragonTigerCardPanel.h"
#include "main/game/dragontiger/RouteDragonTiger.h"

namespace orvane::game::dragontiger {

using namespace control;

void MainDragonTiger::buildPanels() {
    addVideo("dtVideo", videoBox);
    use(place<AskDragonTigerControl>("dtAskDT", {5, 175}));
    use(place<RouteDragonTiger>("dtRoute", {5, 556}));
    addBetStatus("dtGameStatusInfo", {1085, 75});
    addSetupPanel("dtGameSetup");
    // The sounds go in as a pointer because the panel can do without them: the roulette's
    // RoBetControl passes null to have no click sound.
    use(place<BetControlPanel>("dtBetControl", {1085, 284}, &sounds()));
    use(place<DragonTigerBetPlace>("dtBetPlace", {210, 417}, sounds()));
    use(place<ChipPanel>("dtChipPanel", {380, 200}));
    use(place<DragonTigerCardPanel>("dtCardPanel", {243.45, 301}));
    addInfoPanel("dtGameInfo");
    addStatusLine("dtMessage", {640, 507});
    addCountDown("dtCountDown", {925, 130});
    addTopBar("dtTopControl");
    use(place<TopRecentBetControl>("dtTopRecentBet", {1085, 5}));
    addReport("dtRecentBet");
    addAlert("dtAlert");
}

// Rules that are not named here keep the defaults of BettingDesk::Rules.
BettingDesk::Rules MainDragonTiger::deskRules() const {
    return {.placeBet = &fms::FMSConnection::getMemberBetDragonTiger};
}

} // namespace orvane::game::dragontiger
