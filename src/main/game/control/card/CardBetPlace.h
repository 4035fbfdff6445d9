#pragma once

#include "main/game/control/LanguageTitles.h"
#include "main/game/control/bet/SpokenResult.h"

namespace orvane::game::control {

/// The bet surface of a card game: its spots have titles, and its result is spoken.
class CardBetPlace : public BetPlace {
public:
    using BetPlace::BetPlace;

    void setLanguage(const QString& letter) { showTitle(*this, letter); }
    virtual SpokenResult& resultControl() const = 0;
};

} // namespace orvane::game::control
