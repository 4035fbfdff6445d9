/*
 * Writes the staked totals into their text fields, with a sound for an update and silently for a
 * reset.
 */
#include "main/game/control/bowl/BetPoolControl.h"

namespace orvane::game::control {

BetPoolControl::BetPoolControl(QQuickItem& art, SoundManager& sounds, QString soundId,
                               std::vector<Field> fields)
    : Clip(art), sounds(sounds), soundId(std::move(soundId)), fields(std::move(fields)) {
    // The parameter has been moved from by now, so the id is read through `this`.
    sounds.load(this->soundId, soundFile("increaseBetAmount.mp3"));
    reset();
}

void BetPoolControl::viewBetPool(const fms::BetPool& pool) {
    show(pool);
    sounds.play(soundId);
}

void BetPoolControl::show(const fms::BetPool& pool) {
    for (const Field& field : fields)
        part<TextField>(field.textField).setText("$ " + QString::number(pool.*field.pool));
}

} // namespace orvane::game::control
