#pragma once

#include "main/game/control/TableScreen.h"
#include "main/game/control/bowl/BetPoolControl.h"
#include "main/game/control/bowl/BowlClip.h"

namespace orvane::game::control {

/// The round of a bowl game. There is no video: the bowl grows, opens on the result, and closes again.
class BowlTable : public TableScreen {
public:
    BowlTable() : TableScreen("main/game/control/bowl/BowlTable") {}

protected:
    static constexpr platform::Pose smallBowl{{640, 90}, 0.7};
    static constexpr platform::Pose bigBowl{{755, 320}, 1};

    using TableScreen::use;
    void use(BowlClip& clip);
    void use(BetPoolControl& pools) { poolControl = &pools; }

    void joinTable() override;
    void onStartBetting(unsigned seconds) override;
    void onStopBetting() override;

    virtual void onBowlOpening(const QString& result) = 0;
    virtual void onBowlOpened(const QString& /*result*/) {}
    virtual void clearResultStrip() = 0;

    /// Does nothing while the bowl is busy with a result.
    void moveIdleBowl(platform::Pose to);

private:
    enum class Phase { Idle, ShowingResult, Closing };

    void onGameResult(const QString& result) override;
    void onBowlEvent(const EventAnimation& event);
    void endRound();
    void putBowlAway();

    BowlClip* bowl = nullptr;
    BetPoolControl* poolControl = nullptr;
    Phase phase = Phase::Idle;
    bool showsPools = false;
    QString gameResult;
    platform::Tween bowlMove{scope()};
    platform::Timer timeID{scope()};
};

} // namespace orvane::game::control
