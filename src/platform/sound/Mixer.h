#pragma once

#include "platform/time/Clock.h"

#include <QString>

#include <future>
#include <map>
#include <memory>

struct Mix_Chunk;

namespace orvane::platform {

/// The sound device, or a silent stand-in where there is none, and the files decoded for it.
class Mixer {
public:
    struct Voice {
        /// Below 0 when all channels were taken, and the sound is not heard.
        int channel = -1;
        const Mix_Chunk* sound = nullptr;
        Millis length{0};
    };

    Mixer();
    ~Mixer();
    Q_DISABLE_COPY_MOVE(Mixer)

    /// Nothing when the file cannot be decoded.
    std::optional<Voice> play(const QString& path);
    void stop(const Voice& voice);
    /// Stops every voice and forgets what was decoded.
    void releaseAll();
    void setVolume(double level);

private:
    struct Free {
        void operator()(Mix_Chunk* sound) const;
    };

    /// 0 without a device. The first use waits for the opening, which goes on beside the start-up.
    int bytesPerSecond();

    void applyVolume() const;

    std::future<int> opening;
    int openedRate = 0;
    double volume = 1;
    std::map<QString, std::unique_ptr<Mix_Chunk, Free>> decoded;
};

} // namespace orvane::platform
