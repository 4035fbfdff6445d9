#pragma once

#include "main/game/control/Kit.h"

namespace orvane::game::roulette {

/// Shows and speaks the winning number. It starts hidden.
class RoResultControl : public control::Clip {
    Q_OBJECT

public:
    explicit RoResultControl(control::SoundManager& sounds);

    /// Hiding also empties the panel.
    void initialize(bool visible) override;
    /// A result that is no number of the wheel leaves the panel empty and silent.
    void viewResult(const QString& result);

signals:
    void eVoiceComplete();

private:
    void clear();
    void speak(const QString& result);

    control::SoundManager& sounds;
    control::TextField& lbResult = part<control::TextField>("lbResult");
    control::TextField& lbResult1 = part<control::TextField>("lbResult1");
    control::TextField& lbResult2 = part<control::TextField>("lbResult2");
};

} // namespace orvane::game::roulette
