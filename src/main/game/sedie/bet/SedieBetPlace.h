#pragma once

#include "main/game/control/bet/SpokenResult.h"
#include "main/game/control/bowl/BetPoolControl.h"

namespace orvane::game::sedie {

/// The buttons over the seven bets.
struct SedieBetButtonControl : control::BetButtonControl {
    using BetButtonControl::BetButtonControl;
};

/// The pools of the seven bets.
struct SedieBetPoolControl : control::BetPoolControl {
    SedieBetPoolControl(QQuickItem& art, control::SoundManager& sounds);
};

/// The stacks of the seven bets.
struct SedieChipContainer : control::GameChipContainer {
    SedieChipContainer(QQuickItem& art, control::SoundManager& sounds);
};

/// The lights under the winning bets, and the voice that calls the result.
struct SedieResultControl : control::SpokenResult {
    SedieResultControl(QQuickItem& art, control::SoundManager& sounds);

    /// `digit` is the count of red coins.
    void viewResult(const QString& digit);
};

/// The bet surface of Sedie: a spot for each count of red coins, and one each for even and odd.
class SedieBetPlace : public control::BetPlace {
public:
    SedieBetPlace(control::SoundManager& sounds, const QString& letter);

    SedieResultControl& sedieResultControl;
    SedieBetPoolControl& sedieBetPoolControl;
    SedieChipContainer& sedieChipContainer;
    SedieBetButtonControl& sedieBetButtonControl;
};

} // namespace orvane::game::sedie
