#include "host/RootScreen.h"

#include "app/AppEvent.h"
#include "main/MainCasino.h"

namespace orvane::host {

namespace {

constexpr QRgb casinoBackground = 0x070B14;

} // namespace

RootScreen::RootScreen(Settings settings) : settings(std::move(settings)) {
    setSize(home.size());
}

void RootScreen::onAdded() {
    listen(home, &Home::eStart, [this] { startCasino(); });
    listen(*this, &Clip::eventDispatched, [this](const platform::DisplayEvent& event) {
        if (event.type == app::AppEvent::CLOSE_GAME)
            closeCasino();
    });
    startCasino();
}

void RootScreen::startCasino() {
    home.initialize(false);
    mainCasino = &place<MainCasino>("mainCasino", {});
    mainCasino->setBackground(casinoBackground);
    mainCasino->initCasino(settings.startUpConfiguration(), settings.substitutions);
}

void RootScreen::closeCasino() {
    discard(std::exchange(mainCasino, nullptr));
    home.initialize(true);
}

} // namespace orvane::host
