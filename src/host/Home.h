#pragma once

#include "host/ShellScreen.h"

namespace orvane::host {

/// What the player sees after leaving the casino: the logo, the account and the way back in.
class Home : public ShellScreen {
    Q_OBJECT

public:
    Home();

signals:
    void eStart();
};

} // namespace orvane::host
