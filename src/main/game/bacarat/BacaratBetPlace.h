#pragma once

#include "main/game/control/card/CardBetPlace.h"

namespace orvane::game::bacarat {

/// The five spots in the order of a bet order. Their bet codes begin with the table's `codePrefix`.
std::vector<control::Spot> bacaratSpots(const QString& codePrefix);

/// The stacks of the five spots.
class BacaratChipContainer : public control::GameChipContainer {
public:
    BacaratChipContainer(QQuickItem& art, control::SoundManager& sounds)
        : GameChipContainer(art, sounds, bacaratSpots("Ba")) {}
};

/// The markers of the five spots, with a voice for each winner and its pairs.
class BacaratResultControl : public control::SpokenResult {
public:
    BacaratResultControl(QQuickItem& art, control::SoundManager& sounds);
};

using BacaratBetButtonControl = control::BetButtonControl;

/// The bet surface of a Baccarat table.
class BacaratBetPlace : public control::CardBetPlace {
public:
    explicit BacaratBetPlace(control::SoundManager& sounds);
    control::SpokenResult& resultControl() const override { return bacaratResultControl; }

private:
    BacaratResultControl& bacaratResultControl;
};

} // namespace orvane::game::bacarat
