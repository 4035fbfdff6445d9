#pragma once

#include "main/game/control/bowl/BowlClip.h"
#include "main/game/control/bowl/BowlPieces.h"

namespace orvane::component {

/// One die in the bowl.
struct HCResultDie : game::control::Die {
    using Die::Die;

    /// A value other than 1 to 6 shows no face.
    void viewResult(unsigned value) { showFace("face" + QString::number(value)); }
};

using HCResultOne = HCResultDie;
using HCResultTwo = HCResultDie;
using HCResultThree = HCResultDie;

/// The three dice in the bowl.
class HCResultControl : public platform::Clip {
public:
    explicit HCResultControl(QQuickItem& art) : Clip(art) {}

    /// Gives each die its character of `text`.
    void viewResult(const QString& text);

private:
    HCResultOne& one = wrap<HCResultOne>("one");
    HCResultTwo& two = wrap<HCResultTwo>("two");
    HCResultThree& three = wrap<HCResultThree>("three");
};

/// The bowl of the fish-prawn-crab table.
class HcAnimation : public game::control::BowlClip {
public:
    explicit HcAnimation(platform::SoundManager& sounds);

    void initLoadSound(const QString& file) { loadShakeSound(file); }
    void viewResult(const QString& text) override;

private:
    HCResultControl& resultControl = wrap<HCResultControl>("resultControl");
};

} // namespace orvane::component
