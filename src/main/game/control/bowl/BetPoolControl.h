/*
 * Declares a panel that ties totals of a pool record to named text fields.
 */
#pragma once

#include "main/fms/Records.h"
#include "main/game/control/Kit.h"

namespace orvane::game::control {

/// What all players have staked on each spot.
class BetPoolControl : public Clip {
public:
    struct Field {
        QString textField;
        // A pointer to member lets one loop read a different total of the same record for each
        // field.
        unsigned fms::BetPool::*pool;
    };

    BetPoolControl(QQuickItem& art, SoundManager& sounds, QString soundId, std::vector<Field> fields);

    void viewBetPool(const fms::BetPool& pool);
    void reset() { show({}); }

private:
    void show(const fms::BetPool& pool);

    SoundManager& sounds;
    QString soundId;
    std::vector<Field> fields;
};

} // namespace orvane::game::control
