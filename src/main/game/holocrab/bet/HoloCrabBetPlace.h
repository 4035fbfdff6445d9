#pragma once

#include "main/game/control/bet/BetPlace.h"
#include "main/game/control/bowl/BetPoolControl.h"

namespace orvane::game::holocrab {

/// The buttons over the six faces.
struct HoloCrabBetButtonControl : control::BetButtonControl {
    using BetButtonControl::BetButtonControl;
};

/// The pools of the six faces.
struct HoloCrabBetPoolControl : control::BetPoolControl {
    HoloCrabBetPoolControl(QQuickItem& art, control::SoundManager& sounds);
};

/// The stacks of the six faces.
struct HoloCrabChipControl : control::GameChipContainer {
    HoloCrabChipControl(QQuickItem& art, control::SoundManager& sounds);
};

/// The lights under the faces that came up.
struct HoloCrabResultControl : control::ResultMarkers {
    using ResultMarkers::ResultMarkers;

    /// Lights the spot of each face digit in `text`.
    void viewHighLightResult(const QString& text);
};

/// The bet surface of fish-prawn-crab: a spot for each face of the dice.
class HoloCrabBetPlace : public control::BetPlace {
public:
    HoloCrabBetPlace(control::SoundManager& sounds, const QString& letter);

    HoloCrabResultControl& hcHighLightResultControl;
    HoloCrabBetPoolControl& hcBetPoolControl;
    HoloCrabChipControl& hcChipControl;
    HoloCrabBetButtonControl& hcBetButtonControl;
};

} // namespace orvane::game::holocrab
