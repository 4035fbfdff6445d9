#pragma once

#include "Orvane.h"
#include "host/RootScreen.h"

namespace orvane::host {

/// The whole app on a stage, for as long as this object lives. The stage and the clock must outlive it.
class App {
public:
    App(platform::Stage& stage, const Settings& settings);

    /// Null while the launch picture is shown.
    RootScreen* rootScreen() const;

private:
    Orvane startUp;
};

} // namespace orvane::host
