/*
 * Wires three buttons of the art to one signal that carries a `BetCommand`, with an optional click
 * sound before it.
 */
#include "main/game/control/bet/BetControlPanel.h"

namespace orvane::game::control {

BetControlPanel::BetControlPanel(SoundManager* sounds, const QString& artName) : Clip(artName) {
    if (sounds)
        sounds->load("Click", soundFile("click.mp3"));
    // Each connection keeps the `sounds` pointer, so a manager that is given must outlive the
    // panel.
    const auto wire = [this, sounds](const char* button, BetCommand command) {
        connect(&part<Button>(button), &Button::tapped, this, [=, this] {
            if (sounds)
                sounds->play("Click");
            emit eControlSelect(command);
        });
    };
    wire("btnConfirm", BetCommand::Confirm);
    wire("btnRebet", BetCommand::Rebet);
    wire("btnClear", BetCommand::Clear);
    // `lockBet` hands its flag to `setEnabled`, so false is what locks.
    lockBet(false);
    setVisible(false);
}

void BetControlPanel::setLanguage(const HashData& hash) {
    translate(*this, hash, {"lbConfirm", "lbRebet", "lbClear"});
}

} // namespace orvane::game::control
