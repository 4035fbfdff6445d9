/*
 * Builds the table's screen and passes the table's events on to its panels. A table status feeds
 * the same route text to the road and to the face counts, and an opening bowl fills the result
 * strip and lights the winning spots. The handlers use pointers that buildPanels sets, so it has
 * to run before them.
 */
#include "main/game/holocrab/MainHoloCrab.h"

#include "component/HcAnimation.h"
#include "main/game/control/bowl/BowlPanels.h"
#include "main/game/holocrab/bet/HoloCrabBetPlace.h"
#include "main/game/holocrab/result/ResultHC.h"
#include "main/game/holocrab/route/HoloCrabReport.h"
#include "main/game/holocrab/route/RouteHoloCrab.h"

namespace orvane::game::holocrab {

using namespace control;

void MainHoloCrab::buildPanels() {
    addTopBar("hcTopPanelControl");
    // The report, the result strip and the road are not passed to use(); the handlers below feed
    // them through the kept pointers.
    hcGameReport = &place<HoloCrabReport>("hcGameReport", {615, 555});
    addInfoPanel("hcGameInfoPanel");
    use(place<SedieSetupPanel>("hcSetupPanel", {200, 65.5}));
    addCountDown("hcCountDown", {577.5, 310});
    addStatusLine("hcStatusMessage", {645, 160});
    addBowl();
    hcGameResult = &place<ResultHC>("hcGameResult", {5, 187});
    hcRoute = &place<RouteHoloCrab>("hcRoute", {5, 555});
    addBetStatus("hcBetInfo", {1085, 75});
    use(place<TopRecentBetControl>("hcTopRecentBet", {1086, 5}));
    addBetPlace();
    use(place<ChipPanel>("hcChipPanel", {380, 160}));
    use(place<SedieBetControlPanel>("hcSubmitBetControl", {838, 580}, sounds()));
    addReport("hcRecentBet");
    addAlert("hcAlert");
}

void MainHoloCrab::addBowl() {
    auto& animation = place<component::HcAnimation>("hcAnimation", {}, sounds());
    animation.initLoadSound(soundFile("shake_HC.mp3"));
    animation.setSoundDelay(100ms);
    use(animation);
}

// The pools sit on the surface but are handed to the table on their own. The highlight pointer
// leads into the surface too, so it is valid only while the surface lives.
void MainHoloCrab::addBetPlace() {
    auto& surface = place<HoloCrabBetPlace>("hcBetPlace", {5, 290}, sounds(), resource().lang);
    use(surface);
    use(surface.hcBetPoolControl);
    highlight = &surface.hcHighLightResultControl;
}

BettingDesk::Rules MainHoloCrab::deskRules() const {
    return {.placeBet = &fms::FMSConnection::getMemberBetHoloCrab, .acceptedKey = "BSuccess"};
}

void MainHoloCrab::onTableStatus(const fms::GameInfo& info) {
    viewTableInfo(info);
    hcRoute->viewRoute(info.gameRouteHoloCrab);
    hcGameReport->viewGameReport(info.gameRouteHoloCrab);
}

// No voice calls this result, so there is no end of speech to wait for and the cue plays at once.
void MainHoloCrab::onMemberResult(const QString& result) {
    BowlTable::onMemberResult(result);
    playResultCue();
}

void MainHoloCrab::onBowlOpening(const QString& result) {
    // The strip starts hidden and clearResultStrip hides it again, so each opening has to show it.
    hcGameResult->initialize(true);
    hcGameResult->viewResult(result);
    highlight->viewHighLightResult(result);
}

void MainHoloCrab::clearResultStrip() {
    hcGameResult->initialize(false);
}

} // namespace orvane::game::holocrab
