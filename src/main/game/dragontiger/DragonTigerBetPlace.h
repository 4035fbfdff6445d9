#pragma once

#include "main/game/control/card/CardBetPlace.h"

namespace orvane::game::dragontiger {

/// The bet surface of a Dragon Tiger table.
class DragonTigerBetPlace : public control::CardBetPlace {
public:
    explicit DragonTigerBetPlace(control::SoundManager& sounds);
    control::SpokenResult& resultControl() const override { return draTigResultControl; }

private:
    control::SpokenResult& draTigResultControl;
};

} // namespace orvane::game::dragontiger
