#pragma once

#include "platform/display/Button.h"
#include "platform/display/Clip.h"

namespace orvane::host {

/// What the player sees after leaving the casino: the logo and the way back in.
class Home : public platform::Clip {
    Q_OBJECT

public:
    Home() : Clip("host/Home") { connect(&btnStart, &platform::Button::tapped, this, &Home::eStart); }

signals:
    void eStart();

private:
    platform::Button& btnStart = part<platform::Button>("btnStart");
};

} // namespace orvane::host
