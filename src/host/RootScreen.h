#pragma once

#include "host/Home.h"
#include "host/Settings.h"

namespace orvane {
class MainCasino;
}

namespace orvane::host {

/// Hosts the casino module: starts it on being shown, and shows the home whenever it is not running.
/// While it runs, the account service is watched for a reason to end the session.
class RootScreen : public platform::Clip {
    Q_OBJECT

public:
    explicit RootScreen(Settings settings);

    /// Null while the home is shown.
    MainCasino* casino() const { return mainCasino; }

private:
    void onAdded() override;
    void onRemoved() override;
    void startCasino();
    void closeCasino();
    void kickOut();

    Settings settings;
    core::GameManager& gameManager = core::GameManager::getInstance();
    /// Made only when it is needed: most runs go straight to the tables.
    Home* home = nullptr;
    MainCasino* mainCasino = nullptr;
};

} // namespace orvane::host
