#pragma once

#include "main/game/control/Kit.h"

namespace orvane::game::control {

/// The button that opens the report of recent bets.
class TopRecentBetControl : public Clip {
    Q_OBJECT

public:
    explicit TopRecentBetControl(const QString& artName = "main/game/control/report/TopRecentBetControl")
        : Clip(artName) {
        connect(&part<Button>("btnRecentBet"), &Button::tapped, this, &TopRecentBetControl::eRecentBet);
    }

    void setLanguage(const HashData& hash) { translate(*this, hash, {"lbRecentBet"}); }

signals:
    void eRecentBet();
};

} // namespace orvane::game::control
