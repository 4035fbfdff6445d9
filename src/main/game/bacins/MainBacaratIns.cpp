/*
 * Runs a Baccarat Insurance table: the usual betting round, plus a side window for insuring a
 * confirmed bet. The start signal opens the window and stores the offer, and new bet amounts
 * redraw that offer while the window is open. A stop signal, the end of the count-down or a result
 * withdraws it. The stored offer is the shared state: once it is reset, renewOffer does nothing.
 */
#include "main/game/bacins/MainBacaratIns.h"

#include "main/game/bacarat/AskBankerPlayerControl.h"
#include "main/game/bacarat/BacaratCardPanel.h"
#include "main/game/bacarat/RouteBacarat.h"
#include "main/game/bacins/BacInsBetPlace.h"

namespace orvane::game::bacins {

using namespace control;
using fms::FMSConnection;

// Keeps pointers to the bet surface and the card panel, which the insurance steps use. They are
// null until this has run, so it must come before joinTable.
void MainBacaratIns::buildPanels() {
    addVideo("baInsVideo", videoBox);
    use(place<bacarat::AskBankerPlayerControl>("baInsAskBP", {5, 175}));
    use(place<bacarat::RouteBacarat>("baInsRoute", {5, 556}));
    baInsBetPlace = &place<BacInsBetPlace>("baInsBetPlace", {210, 410}, sounds());
    use(*baInsBetPlace);
    use(place<ChipPanel>("baInsChipPanel", {380, 155}));
    baInsCardPanel = &place<bacarat::BacaratCardPanel>("baInsCardPanel", {216, 300});
    use(*baInsCardPanel);
    addCountDown("baInsCountDown", {925, 130});
    addBetStatus("baInsGameStatusInfo", {1085, 75});
    use(place<BetControlPanel>("baInsBetControl", {1085, 284}, &sounds()));
    addSetupPanel("baInsGameSetup");
    addInfoPanel("baInsGameInfo");
    addStatusLine("baInsMessage", {640, 507});
    addTopBar("baInsTopControl");
    use(place<TopRecentBetControl>("baInsTopRecentBet", {1085, 5}));
    addReport("baInsRecentBet");
    addAlert("baAlert");
}

BettingDesk::Rules MainBacaratIns::deskRules() const {
    return {.placeBet = &FMSConnection::getMemberBetBacaratIns};
}

void MainBacaratIns::joinTable() {
    // Qt calls slots in the order of their connection, so joining the base first lets the desk
    // take new amounts before renewOffer reads them.
    CardTable::joinTable();
    // Once an insurance order goes out, the offer is dropped; otherwise the next eBetAmtID would
    // bring the button back.
    desk().addSideBets(baInsBetPlace->insBetChipContainer, &FMSConnection::getMemberBetInsurance, [this] {
        offer.reset();
        baInsBetPlace->insBetButtonControl.lockBet(false);
    });
    // After the desk has shown them.
    listen(link(), &FMSConnection::eBetAmtID, [this] { renewOffer(); });
    listen(link(), &FMSConnection::eStartInsurance,
           [this](const fms::Insurance& offer) { onStartInsurance(offer); });
    listen(link(), &FMSConnection::eStopInsurance, [this] { onStopInsurance(); });
}

void MainBacaratIns::onStartBetting(unsigned seconds) {
    // An insurance window that was never closed must not take chips in the next round.
    offer.reset();
    baInsBetPlace->insBetButtonControl.lockBet(false);
    CardTable::onStartBetting(seconds);
}

void MainBacaratIns::onCountDownEnd() {
    CardTable::onCountDownEnd();
    withdrawOffer();
}

// A result during the side window ends only the insurance; at other times the base handles it.
void MainBacaratIns::onResultInWindow() {
    if (desk().isSideWindowOpen())
        onStopInsurance();
    else
        CardTable::onResultInWindow();
}

void MainBacaratIns::resetPanel() {
    offer.reset();
    baInsBetPlace->resetInsurance();
    CardTable::resetPanel();
}

// Stores the offer and opens the side window, since renewOffer needs both to act.
void MainBacaratIns::onStartInsurance(const fms::Insurance& record) {
    baInsCardPanel->initializeInsurance(true);
    countDown->doStart(record.second);
    desk().openSideWindow();
    offer = record;
    baInsBetPlace->offerInsurance(record, resource().lang);
}

void MainBacaratIns::renewOffer() {
    if (offer && desk().isSideWindowOpen())
        baInsBetPlace->offerInsurance(*offer, resource().lang);
}

void MainBacaratIns::onStopInsurance() {
    countDown->doStop();
    desk().closeWindow();
    withdrawOffer();
    // Only the caps go. The odds pictures stay until resetPanel or the next offer.
    baInsBetPlace->insOdd.resetInsuranceLimit();
}

// Hides the insurance markers and buttons but keeps the card panel in view with its cards. It does
// not close the desk's window, which onStopInsurance does before calling it.
void MainBacaratIns::withdrawOffer() {
    offer.reset();
    baInsCardPanel->initializeInsurance(true);
    baInsBetPlace->bacInsResultControl.closeAll();
    baInsBetPlace->insBetButtonControl.lockBet(false);
}

} // namespace orvane::game::bacins
