#pragma once

#include "platform/display/Clip.h"
#include "platform/display/Picture.h"
#include "platform/display/TextField.h"
#include "platform/time/Timer.h"

namespace orvane::game::control {

/// The seconds left of a betting window over a shrinking pie. It shows n down to 0, a second apart, and
/// stops a second after that. Its art has the text `tfSec` and the `Pie` named `pie`.
class PieCountDown : public platform::Clip {
public:
    using Clip::Clip;

    /// `length` is in seconds. Replaces a count-down that is running.
    virtual void doStart(unsigned length);
    virtual void doStop();

protected:
    virtual void onTick(unsigned /*secondsLeft*/) {}
    /// The count-down has stopped by then.
    virtual void onRunOut() {}

private:
    void tick();

    platform::TextField& tfSec = part<platform::TextField>("tfSec");
    platform::Pie& pie = part<platform::Pie>("pie");
    platform::Timer timer{scope()};
    unsigned seconds = 0;
    unsigned left = 0;
};

} // namespace orvane::game::control
