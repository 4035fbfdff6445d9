#pragma once

#include "main/game/control/Kit.h"
#include "main/game/control/PieCountDown.h"

namespace orvane::game::control {

/// The count-down of a table's betting window. It beeps over the last seconds and is hidden while idle.
class GameCountDown : public PieCountDown {
    Q_OBJECT

public:
    explicit GameCountDown(SoundManager& sounds);

    void doStart(unsigned length) override;
    void doStop() override;

signals:
    /// A window has run out; never on a stop or a restart.
    void eFinish();

private:
    void onTick(unsigned secondsLeft) override;
    void onRunOut() override { emit eFinish(); }

    SoundManager& sounds;
};

} // namespace orvane::game::control
