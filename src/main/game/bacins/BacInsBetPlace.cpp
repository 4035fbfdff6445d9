/*
 * Builds the betting surface of a Baccarat Insurance table and puts an insurance offer on it. The
 * main spots are joined through assemble and the insurance spots through routeTaps. An offer
 * replaces the last one, sets the odd that caps are computed from, and then lights its side, odds,
 * button and cap.
 */
#include "main/game/bacins/BacInsBetPlace.h"

namespace orvane::game::bacins {

using namespace control;

void InsBetButtonControl::lockBet(bool visible) {
    for (Button* button : partsOf<Button>())
        button->setVisible(visible);
}

BacInsBetPlace::BacInsBetPlace(SoundManager& sounds)
    : CardBetPlace("main/game/bacins/BacInsBetPlace"),
      bacInsResultControl(wrap<BacInsResultControl>("bacInsResultControl", sounds)),
      insBetChipContainer(wrap<InsBetChipContainer>("insBetChipContainer", sounds)) {
    assemble(wrap<BacInsBetButtonControl>("bacInsBetButtonControl"),
             wrap<BacInsBetChipContainer>("bacInsBetChipContainer", sounds), bacInsResultControl);
    routeTaps(insBetButtonControl, insBetChipContainer);
    resetInsurance();
}

void BacInsBetPlace::offerInsurance(const fms::Insurance& offer, const QString& letter) {
    resetInsurance();
    // The odd must be set before keepToOffer, which works out the cap from it.
    insBetChipContainer.setOddInsurance(offer.odd);
    insBetChipContainer.keepToOffer(offer.code);
    if (offer.code.isEmpty())
        return;

    bacInsResultControl.viewInsurance(offer.code);
    insOdd.viewOddTitle(letter, offer.code, offer.odd);
    // The button appears only if the covered main spot has a confirmed bet.
    insBetButtonControl.part(offer.code).setVisible(insBetChipContainer.getUserBet(offer.code) > 0);
    if (insBetChipContainer.confirmed())
        insOdd.viewInsuranceLimit(sideOf(offer.code), insBetChipContainer.getOddInsurance(offer.code));
}

void BacInsBetPlace::resetInsurance() {
    insBetButtonControl.lockBet(false);
    insOdd.resetOdd();
}

} // namespace orvane::game::bacins
