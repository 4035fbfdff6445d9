/*
 * Switches between the casino module and the home, of which one replaces the other. Being added to
 * the stage sets up the listeners and starts the casino; a close event or a kick-out leads through
 * `closeCasino` to the home, whose start signal leads back to `startCasino`. The watch on the
 * account service starts and stops along with the casino.
 */
#include "host/RootScreen.h"

#include "app/AppEvent.h"
#include "core/StringManager.h"
#include "core/VarManager.h"
#include "core/fms/FMSEvent.h"
#include "host/Alert.h"
#include "main/MainCasino.h"
#include "platform/display/Stage.h"

namespace orvane::host {

using core::StringManager;
using core::VarManager;

namespace {

constexpr QRgb casinoBackground = 0x070B14;

} // namespace

RootScreen::RootScreen(Settings settings) : settings(std::move(settings)) {
    setObjectName("rootScreen");
    setSize(platform::Stage::designSize);
}

void RootScreen::onAdded() {
    listen(gameManager, &Clip::eventDispatched, [this](const platform::DisplayEvent& event) {
        // The answer to a check may come after the player has left.
        if (event.type == core::FMSEvent::KICK_OUT_EVENT && mainCasino)
            kickOut();
    });
    listen(*this, &Clip::eventDispatched, [this](const platform::DisplayEvent& event) {
        if (event.type == app::AppEvent::CLOSE_GAME)
            closeCasino();
    });
    // Comes after both listeners, so that events sent during the start are not missed.
    startCasino();
}

void RootScreen::onRemoved() {
    gameManager.StopCheckKickOut();
}

void RootScreen::startCasino() {
    // `home` is null on the first start; the exchange clears the member before the old screen is
    // discarded.
    discard(std::exchange(home, nullptr));
    mainCasino = &place<MainCasino>("mainCasino", {});
    mainCasino->setBackground(casinoBackground);
    mainCasino->initCasino(settings.startUpConfiguration(), settings.substitutions);
    // Without an API address there is no service to ask, so no check is started.
    if (!core::GameManager::API_LINK.isEmpty())
        gameManager.StartCheckKickOut();
}

void RootScreen::closeCasino() {
    gameManager.StopCheckKickOut();
    discard(std::exchange(mainCasino, nullptr));
    VarManager::bBackFromGame = true;
    home = &place<Home>("home", {});
    listen(*home, &Home::eStart, [this] { startCasino(); });
}

void RootScreen::kickOut() {
    // Puts the home in place first, so the alert is added after it.
    closeCasino();
    const QString& reason = gameManager.bIsMaintenance ? StringManager::maintenance : StringManager::kickout;
    VarManager::alert = &place<Alert>("alert", {}, reason);
}

} // namespace orvane::host
