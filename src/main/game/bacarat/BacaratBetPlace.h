#pragma once

#include "main/game/control/card/CardBetPlace.h"

namespace orvane::game::bacarat {

/// The five spots of both Baccarat tables.
struct BacaratMapBetCode {
    /// In the order of a bet order. Their bet codes begin with the table's `codePrefix`.
    static std::vector<control::Spot> mapBetCode(const QString& codePrefix);
};

/// The stacks of the five spots.
class BacaratChipContainer : public control::GameChipContainer {
public:
    BacaratChipContainer(QQuickItem& art, control::SoundManager& sounds)
        : GameChipContainer(art, sounds, BacaratMapBetCode::mapBetCode("Ba")) {}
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
