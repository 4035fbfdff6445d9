#pragma once

#include "main/fms/Records.h"
#include "main/game/bacarat/BacaratBetPlace.h"
#include "main/game/bacins/InsBetChipContainer.h"
#include "main/game/bacins/InsOdd.h"

namespace orvane::game::bacins {

/// The stacks of the five main spots.
class BacInsBetChipContainer : public control::GameChipContainer {
public:
    BacInsBetChipContainer(QQuickItem& art, control::SoundManager& sounds)
        : GameChipContainer(art, sounds, bacarat::BacaratMapBetCode::mapBetCode("Bi")) {}
};

/// The result markers, and one marker for each side on which insurance can be offered.
class BacInsResultControl : public bacarat::BacaratResultControl {
public:
    using BacaratResultControl::BacaratResultControl;

    void viewInsurance(const QString& code) { light({code}); }
    void closeAll() { initialize(false); }
};

using BacInsBetButtonControl = control::BetButtonControl;

/// The buttons of the two insurance spots.
class InsBetButtonControl : public control::BetButtonControl {
public:
    using BetButtonControl::BetButtonControl;

    /// Shows or hides both buttons.
    void lockBet(bool visible);
};

/// The Baccarat surface with the two insurance spots, which stand between the hands of the card panel.
class BacInsBetPlace : public control::CardBetPlace {
public:
    explicit BacInsBetPlace(control::SoundManager& sounds);
    control::SpokenResult& resultControl() const override { return bacInsResultControl; }

    /// Shows the offer in place of any earlier one. Its spot takes chips if there is a bet to insure, and
    /// what is laid and not sent keeps to the offer.
    void offerInsurance(const fms::Insurance& offer, const QString& letter);
    /// Takes away the buttons, the odds and the caps.
    void resetInsurance();

    BacInsResultControl& bacInsResultControl;
    InsBetChipContainer& insBetChipContainer;
    InsBetButtonControl& insBetButtonControl = wrap<InsBetButtonControl>("insBetButtonControl");
    InsOdd& insOdd = wrap<InsOdd>("insOdd");
};

} // namespace orvane::game::bacins
