/*
 * Runs the Sedie table on top of `BowlTable`, whose hooks it overrides to pass table events on to
 * its panels. A result goes to the coin strip in `onBowlOpening`, and to the lights and the voice
 * in `onBowlOpened`. The panel pointers are null until `buildPanels` has run, so it must come
 * before any hook that uses them.
 */
#include "main/game/sedie/MainSedie.h"

#include "component/SedieAnimation.h"
#include "main/game/control/bowl/BowlPanels.h"
#include "main/game/sedie/bet/SedieBetPlace.h"
#include "main/game/sedie/result/SedieGameResult.h"
#include "main/game/sedie/route/RouteSedie.h"
#include "main/game/sedie/route/SedieInfo.h"

namespace orvane::game::sedie {

using namespace control;
using fms::FMSConnection;

void MainSedie::buildPanels() {
    addTopBar("sdTopControl");
    sdGameStatusInfo = &place<SedieInfo>("sdGameStatusInfo", {367, 555});
    addInfoPanel("sdGameInfo");
    use(place<SedieSetupPanel>("sdGameSetup", {200, 65.5}));
    addCountDown("sdCountDown", {577.5, 310});
    addStatusLine("sdMessage", {645, 160});
    addBowl();
    sdGameResult = &place<SedieGameResult>("sdGameResult", {5, 180});
    sdRoute = &place<RouteSedie>("sdRoute", {5, 555});
    addBetPlace();
    use(place<ChipPanel>("sdChipPanel", {380, 160}));
    addBetStatus("sdBetInfo", {1085, 75});
    use(place<SedieBetControlPanel>("sdBetControl", {838, 580}, sounds()));
    use(place<TopRecentBetControl>("sdTopRecentBet", {1086, 5}));
    addReport("sdRecentBet");
    addAlert("sdAlert");
}

void MainSedie::addBowl() {
    auto& animation = place<component::SedieAnimation>("sdAnimation", {}, sounds());
    animation.initLoadSound("assets/sound/");
    animation.setSoundDelay(300ms);
    use(animation);
}

void MainSedie::addBetPlace() {
    auto& surface = place<SedieBetPlace>("sdBetPlace", {10, 290}, sounds(), resource().lang);
    use(surface);
    use(surface.sedieBetPoolControl);
    highlight = &surface.sedieResultControl;
    // The result cue waits for the end of the spoken result, so the two do not sound together.
    listen(*highlight, &SpokenResult::ePlaySoundComplete, [this] { playResultCue(); });
}

BettingDesk::Rules MainSedie::deskRules() const {
    return {.placeBet = &FMSConnection::getMemberBetSedie, .acceptedKey = "BSuccess"};
}

void MainSedie::joinTable() {
    link().getTableList(resource().filter);
    BowlTable::joinTable();
    // The road's corner marker stays hidden until this event names a side.
    listen(link(), &FMSConnection::eSedieClient, [this](const QString& side) { sdRoute->initCorner(side); });
}

// The base class handles the phase first, and then the bowl goes to its small size;
// `onStopBetting` mirrors this with the big one.
void MainSedie::onStartBetting(unsigned seconds) {
    BowlTable::onStartBetting(seconds);
    moveIdleBowl(smallBowl);
}

void MainSedie::onStopBetting() {
    BowlTable::onStopBetting();
    moveIdleBowl(bigBowl);
}

void MainSedie::onTableStatus(const fms::GameInfo& info) {
    viewTableInfo(info);
    // The road and the counts are read from the same text, so they agree. Redrawing the road also
    // hides its corner marker until the next `eSedieClient`.
    sdRoute->viewRoute(info.gameRouteSedie);
    sdGameStatusInfo->viewInfo(info.gameRouteSedie);
}

void MainSedie::onBowlOpening(const QString& result) {
    sdGameResult->viewResult(result);
}

void MainSedie::onBowlOpened(const QString& result) {
    highlight->viewResult(result);
}

void MainSedie::clearResultStrip() {
    sdGameResult->reset();
}

} // namespace orvane::game::sedie
