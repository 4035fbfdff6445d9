#pragma once

#include "main/game/control/Kit.h"
#include "platform/display/Tween.h"

namespace orvane::game::control {

/// The end of a phase of a bowl animation.
struct EventAnimation : platform::DisplayEvent {
    static inline const QString COMPLETE = "COMPLETE";
    using DisplayEvent::DisplayEvent;

    /// "SHAKE", "OPEN" or "CLOSE".
    QString types;
};

/// A bowl that rattles on its plate, opens and closes, along numbered frames.
///
/// Its art has the part `bowl`, whose properties `shake` (through one pass) and `lift` (of the lid) it
/// moves from 0 to 1, and the part `contents`, which holds what lies in the bowl.
class BowlClip : public Clip {
public:
    struct Frames {
        int first;
        int last;
    };
    struct Timeline {
        /// Frame 1 is the bowl at rest; the first pass leaves it out.
        int lastShakeFrame;
        Frames open;
        Frames close;
        /// The length of a whole pass, which sets the frame rate.
        unsigned secondsPerPass;
    };

    BowlClip(const QString& artName, SoundManager& sounds, Timeline timeline);

    /// The pause before each play of the shaking sound.
    void setSoundDelay(Millis delay) { timeDelay = delay; }
    /// True means full volume.
    void initMute(bool audible);

    /// Shakes for as many whole passes as fit into `seconds`, and at least one.
    void aniShake(unsigned seconds);
    void aniOpen();
    void aniClose();
    void reset();
    /// Lays out what the bowl opens on.
    virtual void viewResult(const QString& result) = 0;

    int currentFrame() const { return frame; }

protected:
    void loadShakeSound(const QString& file) { sounds.load("Shake", file); }
    void showContents(bool visible) { contents.setVisible(visible); }

private:
    void playPass(int firstFrame, unsigned passesLeft);
    void play(Frames frames, std::function<void(qreal)> show, platform::Timer::Action done);
    void scheduleSound();
    void endShake();
    void complete(const QString& phase);

    SoundManager& sounds;
    Timeline timeline;
    QQuickItem& bowl = part("bowl");
    QQuickItem& contents = part("contents");
    platform::Tween playback{scope()};
    platform::Timer timeId{scope()};
    Millis timeDelay = 100ms;
    bool isMute = false;
    int frame = 1;
};

} // namespace orvane::game::control
