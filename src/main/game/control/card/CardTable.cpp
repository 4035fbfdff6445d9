/*
 * Turns the server's events of a card round into timed updates of the cards, result, message and
 * roads. The `use` overloads store and prepare the panels; the card panel and bet surface must be
 * in place before joinTable, which fits the stacks to the cards and connects the events. Result,
 * message and roads each have a timer, and a new betting window stops all three, so that nothing
 * pending from the last hand fires into it.
 */
#include "main/game/control/card/CardTable.h"

namespace orvane::game::control {

using fms::FMSConnection;

namespace {
/// How long a result stays in view, on top of the result delay.
constexpr Millis resultViewTime = 2s;
} // namespace

void CardTable::use(AskPanel& panel) {
    askPanel = &panel;
    panel.setLanguage(resource().hash);
    listen(panel, &AskPanel::eAsk, [this](const QString& side) {
        // The side is kept because the reply brings only a GameInfo, and the bead preview needs to
        // know which side was asked.
        currentAskRoute = side;
        link().getAskRoute(side);
    });
}

void CardTable::use(RoadBoard& board) {
    roads = &board;
    board.setLanguage(resource().hash);
}

void CardTable::use(CardPanel& panel) {
    cardPanel = &panel;
    panel.initialize(false);
    panel.setLanguage(resource().lang);
}

void CardTable::use(CardBetPlace& surface) {
    TableScreen::use(surface);
    surface.setLanguage(resource().lang);
    resultControl = &surface.resultControl();
    listen(*resultControl, &SpokenResult::ePlaySoundComplete, [this] { playResultCue(); });
}

void CardTable::joinTable() {
    // The panels stand where they stay, so the stacks can take their room: no stack reaches the cards.
    betPlace->fitStacksUnder(*cardPanel);
    link().getTableList(resource().filter);
    TableScreen::joinTable();

    listen(*video, &VideoPanel::eVideoDelay, [this](Millis delay) { vodDelay = delay; });
    listen(link(), &FMSConnection::eCardID, [this](int slot, int code, const QString& mode) {
        // Passing true only shows the panel, so the cards dealt earlier in the hand stay.
        cardPanel->initialize(true);
        // The two delays add up: a video delay of 3000 ms and a card delay of 500 ms reveal the
        // face after 3500 ms.
        cardPanel->viewCard(slot, code, mode, vodDelay + resource().cardDelay);
    });
    listen(link(), &FMSConnection::eFutureRouteID,
           [this](const QString& side, const QString& route) { askPanel->viewFutureRoute(side, route); });
    listen(link(), &FMSConnection::eAskRouteID, [this](const fms::GameInfo& info) {
        roads->viewAskRouteBreadPlate(currentAskRoute);
        roads->viewAskRoute(info.gameRouteType2, info.gameRouteType3);
    });
}

void CardTable::onStartBetting(unsigned seconds) {
    resource().startGCCycle();
    cardPanel->initialize(false);
    // This timer also carries the resetPanel that viewGameResult schedules, which would otherwise
    // wipe the new window.
    delayResultID.stop();
    delayMessageID.stop();
    delayRouteID.stop();
    desk().saveForRebet();
    TableScreen::onStartBetting(seconds);
}

void CardTable::onStopBetting() {
    cardPanel->initialize(false);
    TableScreen::onStopBetting();
}

void CardTable::resetPanel() {
    cardPanel->initialize(false);
    betPlace->buttons().initialize(false);
    TableScreen::resetPanel();
}

// The first status is drawn at once, because the exchange returns the initial false. It leaves
// true behind, so each later status waits for the result delay.
void CardTable::onTableStatus(const fms::GameInfo& info) {
    // The record is the link's, and an ask rewrites its roads with a hand that was never dealt: the redraw
    // keeps the roads of this status.
    if (std::exchange(isUpdateRoute, true))
        delayRouteID.start(resource().resultDelay, [this, status = info] { viewRoute(status); });
    else
        viewRoute(info);
}

void CardTable::onGameResult(const QString& result) {
    delayResultID.start(resource().resultDelay, [this, result] { viewGameResult(result); });
}

void CardTable::onMemberResult(const QString& result) {
    delayMessageID.start(resource().resultDelay, [this, result] { viewGameResultMessage(result); });
}

void CardTable::viewGameResult(const QString& result) {
    askWinLose();
    resultControl->viewGameResult(result, resource().lang);
    // The timer that brought the result in is used again to clear it. With a result delay of 1
    // second, the reset comes 3 seconds after the result is shown.
    delayResultID.start(resource().resultDelay + resultViewTime, [this] { resetPanel(); });
}

void CardTable::viewRoute(const fms::GameInfo& info) {
    viewTableInfo(info);
    roads->viewRoute(info.gameRouteType1, info.gameRouteType2, info.gameRouteType3);
    askPanel->viewRouteResult(info.gameRouteType1);
}

} // namespace orvane::game::control
