/*
 * Shows the count-down only while it runs and beeps as time gets short.
 */
#include "main/game/control/GameCountDown.h"

namespace orvane::game::control {

GameCountDown::GameCountDown(SoundManager& sounds)
    : PieCountDown("main/game/control/GameCountDown"), sounds(sounds) {
    sounds.load("bip", soundFile("bip.mp3"));
    setVisible(false);
}

void GameCountDown::doStart(unsigned length) {
    setVisible(true);
    PieCountDown::doStart(length);
}

void GameCountDown::doStop() {
    setVisible(false);
    PieCountDown::doStop();
}

// Beeps at 10 and 8 seconds, then at each second from 6 down to 1; 9, 7 and 0 are silent.
void GameCountDown::onTick(unsigned secondsLeft) {
    constexpr unsigned beepsAt[] = {10, 8, 6, 5, 4, 3, 2, 1};
    if (std::ranges::count(beepsAt, secondsLeft) > 0)
        sounds.play("bip");
}

} // namespace orvane::game::control
