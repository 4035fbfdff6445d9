/*
 * Runs the shake, open and close phases of a bowl as timed tweens over numbered frames, and
 * dispatches an event at the end of each. Every phase first calls endShake, so that no rattle
 * carries over into it. A shake is a chain of passes, each started by the end of the one before,
 * while a timer and the sound's completion callback keep the noise repeating.
 */
#include "main/game/control/bowl/BowlClip.h"

namespace orvane::game::control {

BowlClip::BowlClip(const QString& artName, SoundManager& sounds, Timeline timeline)
    : Clip(artName), sounds(sounds), timeline(timeline) {
    showContents(false);
}

void BowlClip::initMute(bool audible) {
    // Kept so that scheduleSound can set the volume again after it starts a play.
    isMute = audible;
    sounds.setVolume(audible ? 1 : 0);
}

void BowlClip::aniShake(unsigned seconds) {
    reset();
    scheduleSound();
    // The division drops the remainder: with 4-second passes, 10 seconds give 2 passes and 3
    // seconds give 1.
    playPass(2, std::max(seconds / timeline.secondsPerPass, 1U));
}

void BowlClip::aniOpen() {
    endShake();
    showContents(true);
    play(
        timeline.open, [this](qreal t) { bowl.setProperty("lift", t); }, [this] { complete("OPEN"); });
}

void BowlClip::aniClose() {
    endShake();
    play(
        timeline.close, [this](qreal t) { bowl.setProperty("lift", 1 - t); },
        [this] {
            // The contents stay visible until the lid is down.
            showContents(false);
            complete("CLOSE");
        });
}

void BowlClip::reset() {
    endShake();
    playback.stop();
    frame = 1;
    bowl.setProperty("lift", 0);
    showContents(false);
}

void BowlClip::playPass(int firstFrame, unsigned passesLeft) {
    play(
        {firstFrame, timeline.lastShakeFrame}, [this](qreal t) { bowl.setProperty("shake", t); },
        [this, passesLeft] {
            if (passesLeft > 1)
                return playPass(1, passesLeft - 1);
            // The reset comes first, so the event leaves a bowl that is already at rest.
            reset();
            complete("SHAKE");
        });
}

/// The art moves smoothly; frame numbers only set the times.
void BowlClip::play(Frames frames, std::function<void(qreal)> show, platform::Timer::Action done) {
    const int count = frames.last - frames.first + 1;
    // With 20 frames in a 4-second pass, a pass from frame 2 has 19 frames and lasts 3800 ms.
    const Millis duration = 1000ms * timeline.secondsPerPass * count / timeline.lastShakeFrame;
    const auto step = [this, frames, count, show = std::move(show)](qreal t) {
        // At t = 1 the sum is one past the range: frames 21 to 30 give 31, which is capped at 30.
        frame = std::min(frames.first + int(t * count), frames.last);
        show(t);
    };
    step(0);
    playback.start({duration, QEasingCurve::Linear}, step, std::move(done));
}

void BowlClip::scheduleSound() {
    timeId.start(timeDelay, [this] {
        sounds.play("Shake", scope(), [this] { scheduleSound(); });
        initMute(isMute);
    });
}

void BowlClip::endShake() {
    timeId.stop();
    sounds.stop("Shake");
    bowl.setProperty("shake", 0);
}

void BowlClip::complete(const QString& phase) {
    EventAnimation event(EventAnimation::COMPLETE, true);
    event.types = phase;
    dispatchEvent(event);
}

} // namespace orvane::game::control
