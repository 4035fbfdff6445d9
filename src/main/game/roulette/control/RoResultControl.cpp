/*
 * Shows a winning number with its properties and a disc in its colour, and has it spoken. Each
 * result starts from an emptied panel, and the signal eVoiceComplete tells the table when the
 * voice has ended.
 */
#include "main/game/roulette/control/RoResultControl.h"

#include "main/game/roulette/control/RoMapResult.h"

namespace orvane::game::roulette {

RoResultControl::RoResultControl(control::SoundManager& sounds)
    : Clip("main/game/roulette/control/RoResultControl"), sounds(sounds) {
    // The qualified name calls this class's own version, the only one that can run while the
    // object is being built.
    RoResultControl::initialize(false);
}

void RoResultControl::initialize(bool visible) {
    setVisible(visible);
    if (!visible)
        clear();
}

void RoResultControl::viewResult(const QString& result) {
    clear();
    const std::optional<RoMapResult::Entry> entry = RoMapResult::getResult(result);
    // A number out of range leaves the panel blank and silent.
    if (!entry)
        return;
    lbResult.setText(QString::number(entry->id));
    if (entry->id != 0) {
        lbResult1.setText(entry->type + " | " + entry->group);
        lbResult2.setText(entry->col + " | " + entry->row);
    }
    // The colour doubles as the name of the disc, so a new colour needs a part of that name and a
    // place in the list in clear().
    part(entry->color).setVisible(true);
    speak(result);
}

void RoResultControl::clear() {
    for (control::TextField* field : {&lbResult, &lbResult1, &lbResult2})
        field->setText({});
    for (const char* disc : {"red", "green", "black"})
        part(disc).setVisible(false);
}

void RoResultControl::speak(const QString& result) {
    const std::optional<QString> file = RoMapResult::getSoundResult(result);
    // When the file can't be loaded, nothing plays and eVoiceComplete is not emitted.
    if (file && sounds.load("voiceResult", control::soundFile(*file)))
        sounds.play("voiceResult", scope(), [this] { emit eVoiceComplete(); });
}

} // namespace orvane::game::roulette
