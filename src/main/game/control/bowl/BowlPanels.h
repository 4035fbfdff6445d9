#pragma once

#include "main/game/control/SetupPanel.h"
#include "main/game/control/bet/BetControlPanel.h"

namespace orvane::game::control {

/// The Confirm, Rebet and Clear bar of both bowl tables.
class SedieBetControlPanel : public BetControlPanel {
public:
    explicit SedieBetControlPanel(SoundManager& sounds)
        : BetControlPanel(&sounds, "main/game/control/bowl/SedieBetControlPanel") {}
};

/// The sound and music switches of both bowl tables.
class SedieSetupPanel : public SetupPanel {
public:
    SedieSetupPanel() : SetupPanel("main/game/control/bowl/SedieSetupPanel") {}
};

} // namespace orvane::game::control
