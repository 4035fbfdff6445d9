#pragma once

#include "main/game/control/LanguageTitles.h"
#include "main/game/control/bet/SpokenResult.h"

namespace orvane::game::control {

/// The bet surface of a card game: its spots have titles, and its result is spoken.
class CardBetPlace : public BetPlace {
public:
    /// The cards lie just above the spots, so a stack may rise only a little above its spot.
    static constexpr qreal tallestRise = 18;

    using BetPlace::BetPlace;

    void setLanguage(const QString& letter) { showTitle(*this, letter); }
    virtual SpokenResult& resultControl() const = 0;
};

} // namespace orvane::game::control
