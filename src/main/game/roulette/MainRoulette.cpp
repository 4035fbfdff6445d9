/*
 * Runs the roulette table from joining it to the reset after a result. joinTable sends the first
 * requests and listens for the bet range, a logout and connection trouble. The betting handlers
 * open and close the desk, and a result fills the result panel, lights the board and starts the
 * timer that clears both. The handlers use the panel pointers unchecked, so buildPanels has to
 * come first.
 */
#include "main/game/roulette/MainRoulette.h"

#include "main/game/roulette/control/RoBars.h"
#include "main/game/roulette/control/RoResultControl.h"
#include "main/game/roulette/control/bet/RoBetPlace.h"
#include "main/game/roulette/control/betlimit/RoBetLimitControl.h"
#include "main/game/roulette/control/betlimit/RoBetLimitPanel.h"
#include "main/game/roulette/control/route/RoRouteControl.h"

namespace orvane::game::roulette {

using control::Button;
using fms::FMSConnection;

namespace {
constexpr Millis resultViewTime = 5s;
constexpr QRectF videoBox{196, 5, 320, 180};
constexpr qreal zoomedScale = 2.5;
constexpr platform::Motion zoomMotion{500ms};
} // namespace

MainRoulette::MainRoulette() : TableScreen("main/game/roulette/MainRoulette") {
    // One key serves both the desk's rules and the status line after a reset.
    noBetKey = "memberNobet";
}

void MainRoulette::buildPanels() {
    control::translate(*this, resource().hash,
                       {"lbStraight", "lbSplit", "lbStreet", "lbCorner", "lbDoubleStreet"});
    addBetStatus("roGameStatusInfo", {5, 185});
    roRouteControl = &place<RoRouteControl>("roRouteControl", {521, 5});
    use(place<RoTopRecentBetControl>("roTopRecentBetControl", {1092, 5}));
    addBetLimitButton();
    addResultPanel();
    roBetPlace = &place<RoBetPlace>("roBetPlace", {195, 190}, sounds());
    roBetPlace->setLanguage(resource().hash);
    use(*roBetPlace);
    addBottomBar();
    addCountDown("roCountDown", {1133, 422});
    addZoomingVideo();
    addTopBar("roTopControl");
    addStatusLine("roMessage", {877, 570});
    addInfoPanel("roGameInfo");
    addSetupPanel("roGameSetup");
    roBetLimitPanel = &place<RoBetLimitPanel>("roBetLimitPanel", {});
    roBetLimitPanel->setLanguage(resource().hash);
    addReport("roRecentBet");
    addAlert("roAlert");
}

void MainRoulette::addBetLimitButton() {
    auto& button = place<RoBetLimitControl>("roBetLimitControl", {18, 400});
    button.setLanguage(resource().hash);
    // The limit panel is created only later in buildPanels. The handler reads the pointer when the
    // button is clicked, not here, so it finds the panel in place.
    listen(button, &RoBetLimitControl::eBetLimit, [this] { roBetLimitPanel->initialize(true); });
}

void MainRoulette::addResultPanel() {
    roResultControl = &place<RoResultControl>("roResultControl", {1092, 73}, sounds());
    // The cue waits until the number has been spoken, so that the two don't sound together.
    listen(*roResultControl, &RoResultControl::eVoiceComplete, [this] { playResultCue(); });
}

// The bar creates its two parts itself, so each is still to be handed to the table. They are
// reference members, which is why a const bar gives access to changeable parts.
void MainRoulette::addBottomBar() {
    const auto& bar = place<RoBottomControl>("roBottomControl", {5, 549});
    use(bar.betControl);
    use(bar.chipPanel);
}

void MainRoulette::addZoomingVideo() {
    addVideo("roVideo", videoBox);
    // The button belongs to the video and covers it, so it grows along and a tap anywhere on the
    // enlarged picture shrinks it again.
    auto& button = video->add<Button>();
    button.setSize(videoBox.size());
    listen(button, &Button::tapped, [this] { toggleZoom(); });
}

void MainRoulette::toggleZoom() {
    // Only a scale of exactly 1 leads to the large view, where 320 by 180 becomes 800 by 450. A
    // tap in the middle of a zoom finds another scale and so goes back to 1.
    zoom.move(*video, {videoBox.topLeft(), video->scale() == 1 ? zoomedScale : 1}, zoomMotion);
}

control::BettingDesk::Rules MainRoulette::deskRules() const {
    return {.placeBet = &FMSConnection::getMemberBetRoulette,
            .alertsRefusals = true,
            .answersErrorReplies = false,
            .noBetKey = noBetKey,
            .leastAnnounced = 1,
            .listDropsPending = true};
}

void MainRoulette::joinTable() {
    link().getServerTime();
    link().getMemberInfo();
    link().getCurrency();
    link().getTableList(resource().filter);
    link().getRouletteMinMax();

    listen(link(), &FMSConnection::eConnectionStatus, [this](const QString& status) {
        // Every status but a successful connection reaches the player as an alert.
        if (status != platform::rtmp::status::connectSuccess)
            alert->viewMessage(status);
    });
    listen(link(), &FMSConnection::eRouletteBetRange,
           [this](const QString& minBet, const QString& maxBet) { onBetRange(minBet, maxBet); });
    listen(link(), &FMSConnection::eLogout, [this] { emit eLogOut(); });
}

void MainRoulette::onBetRange(const QString& minBet, const QString& maxBet) {
    // The range is stored first, because applyBetRange takes no arguments and gets none of it from
    // here.
    resource().minBet = minBet;
    resource().maxBet = maxBet;
    applyBetRange();
    roBetLimitPanel->viewBetLimit(minBet, maxBet);
}

void MainRoulette::onStartBetting(unsigned seconds) {
    // Left to run, the last round's reset would wipe the stacks of this one.
    resetID.finishNow();
    TableScreen::onStartBetting(seconds);
}

void MainRoulette::onStopBetting() {
    // Only the server's stop asks for the confirmed amounts; the end of the count-down closes the
    // betting without asking.
    desk().askConfirmedAmounts();
    closeBetting();
}

void MainRoulette::onCountDownEnd() {
    sounds().play("StopBet");
    closeBetting();
}

// Can run twice in a round, first at the end of the count-down and then at the server's stop, so
// its steps have to bear repeating.
void MainRoulette::closeBetting() {
    showStatus("INFOStopBetting");
    countDown->doStop();
    desk().closeWindow();
}

void MainRoulette::onTableStatus(const fms::GameInfo& info) {
    roRouteControl->viewRoute(info.gameRouteRoulette);
    viewTableInfo(info);
}

void MainRoulette::onGameResult(const QString& result) {
    roResultControl->initialize(true);
    roResultControl->viewResult(result);
    roBetPlace->viewHighLigh(result);
    // A second result within the five seconds replaces the first but does not extend the time:
    // with results at 0 and 3 seconds, the reset still comes at 5.
    if (!resetID.isActive())
        resetID.start(resultViewTime, [this] { resetPanel(); });
}

void MainRoulette::resetPanel() {
    TableScreen::resetPanel();
    // Comes after the base's reset, so that this is the text that stays on the status line.
    showStatus(noBetKey);
    // Hiding the result panel also empties it, so no old number shows up with the next result.
    roResultControl->initialize(false);
}

} // namespace orvane::game::roulette
