#pragma once

#include "platform/time/Timer.h"
#include "platform/video/VideoDecoder.h"

namespace orvane::platform {

/// Holds a live stream's packets for the buffer time and lets them go at the pace of their timestamps.
/// When more than that piles up, it skips ahead, so the delay never grows.
class PlayoutBuffer : public QObject {
    Q_OBJECT

public:
    Millis bufferTime = 100ms;

    void push(VideoPacket packet, std::uint32_t timestamp);

    /// How much video waits to be shown.
    Millis length() const;

signals:
    /// `skipped` packets are only there for the decoder to build on.
    void packetDue(const orvane::platform::VideoPacket& packet, bool skipped);
    void filled();
    void emptied();

private:
    struct Entry {
        VideoPacket packet;
        Millis time;
    };

    Millis toStreamTime(std::uint32_t timestamp);
    Millis playhead() const;
    void seek(Millis time);
    void releaseDue();
    void releaseFront(bool skipped);

    std::deque<Entry> queue;
    qsizetype queuedBytes = 0;
    std::optional<std::uint32_t> lastTimestamp;
    Millis newestTime{0};
    /// Stream time less clock time while playing; nothing while buffering.
    std::optional<Millis> offset;
    Timer timer;
};

} // namespace orvane::platform
