#pragma once

#include "platform/display/Button.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace orvane::lobby {

/// The top bar of the lobby: a line of text, and the button that leaves the casino.
class LobbyTopControl : public platform::Clip {
    Q_OBJECT

public:
    LobbyTopControl() : Clip("main/lobby/panel/LobbyTopControl") {
        connect(&btnBack, &platform::Button::tapped, this, &LobbyTopControl::eLobbyExit);
    }

    void viewStatus(const QString& text) { lbWelcome.setText(text); }

signals:
    void eLobbyExit();

private:
    platform::TextField& lbWelcome = part<platform::TextField>("lbWelcome");
    platform::Button& btnBack = part<platform::Button>("btnBack");
};

} // namespace orvane::lobby
