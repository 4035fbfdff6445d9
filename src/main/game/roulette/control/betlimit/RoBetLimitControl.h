/*
 * Passes a tap on its one button out as `eBetLimit` and opens nothing itself, so whoever listens
 * to that signal has to show the table of limits.
 */
#pragma once

#include "main/game/control/Kit.h"

namespace orvane::game::roulette {

/// The button that opens the table of bet limits.
class RoBetLimitControl : public control::Clip {
    Q_OBJECT

public:
    RoBetLimitControl() : Clip("main/game/roulette/control/betlimit/RoBetLimitControl") {
        connect(&part<control::Button>("btn"), &control::Button::tapped, this, &RoBetLimitControl::eBetLimit);
    }

    void setLanguage(const control::HashData& hash) {
        part<control::TextField>("lbTitle").setText(hash.lookupString("lbBetLimit"));
    }

signals:
    void eBetLimit();
};

} // namespace orvane::game::roulette
