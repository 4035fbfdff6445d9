/*
 * Plays the bowl clip on its own frame timeline and, given a result, has the contents shown and
 * deals one character to each die in turn: "146" gives 1 to `one`, 4 to `two` and 6 to `three`.
 */
#include "component/HcAnimation.h"

#include "libs/core/Numbers.h"

namespace orvane::component {

using game::control::BowlClip;

namespace {
constexpr BowlClip::Timeline diceTimeline{
    .lastShakeFrame = 50, .open = {51, 60}, .close = {65, 75}, .secondsPerPass = 2};
} // namespace

void HCResultControl::viewResult(const QString& text) {
    int position = 0;
    for (HCResultDie* die : {&one, &two, &three})
        die->viewResult(libs::toUInt(libs::slice(text, position++, 1)));
}

HcAnimation::HcAnimation(platform::SoundManager& sounds)
    : BowlClip("component/HcAnimation", sounds, diceTimeline) {}

void HcAnimation::viewResult(const QString& text) {
    showContents(true);
    resultControl.viewResult(text);
}

} // namespace orvane::component
