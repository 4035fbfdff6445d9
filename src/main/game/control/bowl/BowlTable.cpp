/*
 * Takes a bowl table through the phases Idle, ShowingResult and Closing. A game result enlarges
 * the bowl and opens it; the OPEN event starts the viewing time, after which endRound clears the
 * table and closes the bowl; the CLOSE event then sends it back to its small pose. The bowl and
 * the pool control must be set through `use` before events arrive, because the handlers use both
 * pointers unchecked.
 */
#include "main/game/control/bowl/BowlTable.h"

namespace orvane::game::control {

using fms::FMSConnection;

namespace {
constexpr platform::Motion bowlMotion{700ms};
constexpr Millis resultViewTime = 3s;
} // namespace

void BowlTable::use(BowlClip& clip) {
    bowl = &clip;
    smallBowl.applyTo(clip);
    clip.initMute(true);
    listen(clip, &Clip::eventDispatched, [this](const platform::DisplayEvent& event) {
        if (const auto* animation = dynamic_cast<const EventAnimation*>(&event))
            onBowlEvent(*animation);
    });
}

void BowlTable::joinTable() {
    TableScreen::joinTable();
    topBar->btnRefresh.setVisible(false);
    betPlace->stacks().setRebetAmounts(GameChipContainer::RebetAmounts::Plain);
    listen(link(), &FMSConnection::eBetPool, [this](const fms::BetPool& pool) {
        if (showsPools)
            poolControl->viewBetPool(pool);
    });
    listen(link(), &FMSConnection::eSedieAnimation, [this](const QString& command, int seconds) {
        if (command == "Start")
            bowl->aniShake(seconds);
        else
            bowl->reset();
    });
}

void BowlTable::onStartBetting(unsigned seconds) {
    // A reset that came later would wipe the window that opens now.
    if (phase == Phase::ShowingResult)
        endRound();
    // endRound leaves the phase at Closing, so this also runs right after it. The new window does
    // not wait for the closing animation: the reset in putBowlAway stops it.
    if (phase == Phase::Closing)
        putBowlAway();

    resource().startGCCycle();
    showsPools = true;
    TableScreen::onStartBetting(seconds);
}

void BowlTable::onStopBetting() {
    showsPools = false;
    TableScreen::onStopBetting();
}

void BowlTable::moveIdleBowl(platform::Pose to) {
    if (phase == Phase::Idle)
        bowlMove.move(*bowl, to, bowlMotion);
}

void BowlTable::onGameResult(const QString& result) {
    askWinLose();
    // A viewing time left from an earlier result would close the bowl on this one.
    timeID.stop();
    phase = Phase::ShowingResult;
    gameResult = result;
    bowlMove.move(*bowl, bigBowl, bowlMotion, [this] {
        // The contents are laid out before the lid starts to lift.
        bowl->viewResult(gameResult);
        bowl->aniOpen();
        onBowlOpening(gameResult);
    });
}

void BowlTable::onBowlEvent(const EventAnimation& event) {
    if (event.types == "OPEN") {
        onBowlOpened(gameResult);
        timeID.start(resultViewTime, [this] { endRound(); });
    } else if (event.types == "CLOSE" && phase == Phase::Closing) {
        // A new result during the closing sets the phase to ShowingResult, and the late CLOSE is
        // then ignored.
        putBowlAway();
    }
}

void BowlTable::endRound() {
    phase = Phase::Closing;
    timeID.stop();
    betPlace->buttons().initialize(false);
    resetPanel();
    poolControl->reset();
    bowl->aniClose();
}

void BowlTable::putBowlAway() {
    // This must come before moveIdleBowl, which does nothing in any other phase.
    phase = Phase::Idle;
    bowl->reset();
    clearResultStrip();
    moveIdleBowl(smallBowl);
}

} // namespace orvane::game::control
