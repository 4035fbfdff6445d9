#pragma once

#include "host/Home.h"
#include "host/Settings.h"

namespace orvane {
class MainCasino;
}

namespace orvane::host {

/// Hosts the casino module: starts it on being shown, and shows the home whenever it is not running.
class RootScreen : public platform::Clip {
    Q_OBJECT

public:
    explicit RootScreen(Settings settings);

    /// Null while the home is shown.
    MainCasino* casino() const { return mainCasino; }

private:
    void onAdded() override;
    void startCasino();
    void closeCasino();

    Settings settings;
    Home& home = place<Home>("home", {});
    MainCasino* mainCasino = nullptr;
};

} // namespace orvane::host
