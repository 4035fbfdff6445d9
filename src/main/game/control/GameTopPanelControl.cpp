/*
 * Turns taps on four named buttons of the art into one signal that carries a `TopCommand`.
 */
#include "main/game/control/GameTopPanelControl.h"

namespace orvane::game::control {

GameTopPanelControl::GameTopPanelControl() : Clip("main/game/control/GameTopPanelControl") {
    // The inner lambda copies `command`, since it runs long after this helper is gone.
    const auto wire = [this](const char* button, TopCommand command) {
        connect(&part<Button>(button), &Button::tapped, this,
                [this, command] { emit eSelectCommand(command); });
    };
    wire("btnBack", TopCommand::Back);
    wire("btnSetup", TopCommand::Setup);
    wire("btnInfo", TopCommand::Info);
    wire("btnRefresh", TopCommand::Refresh);
}

} // namespace orvane::game::control
