#pragma once

#include "main/game/control/Kit.h"

namespace orvane::game::control {

enum class BetCommand { Confirm, Rebet, Clear };

/// The Confirm, Rebet and Clear buttons. The bar starts hidden and disabled.
class BetControlPanel : public Clip {
    Q_OBJECT

public:
    /// Without `sounds` the buttons do not click.
    explicit BetControlPanel(SoundManager* sounds,
                             const QString& artName = "main/game/control/bet/BetControlPanel");

    void setLanguage(const HashData& hash);
    /// True enables the buttons.
    void lockBet(bool enabled) { setEnabled(enabled); }

signals:
    void eControlSelect(orvane::game::control::BetCommand command);
};

} // namespace orvane::game::control
