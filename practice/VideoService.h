#pragma once

#include "platform/rtmp/Server.h"
#include "platform/time/Timer.h"

namespace orvane::practice {

/// The video of the practice casino's studio, as the payloads of video messages: H.264 at 25 frames a
/// second, starting with a key frame, that loops without a seam.
struct StudioClip {
    static const StudioClip& get();

    QByteArray configuration;
    QByteArrayList frames;

    const QByteArray& frame(std::int64_t index) const { return frames[index % frames.size()]; }
    bool isKeyFrame(std::int64_t index) const { return frame(index)[0] >> 4 == 1; }
};

/// Serves a video line's connection, for as long as it lasts: the studio clip, looped on the clock as if it
/// were live.
class VideoService : public QObject {
public:
    static inline const QString streamName = "studio";

    /// Without `sendsPictures` a stream starts, but stays empty.
    VideoService(platform::rtmp::ServerConnection& connection, bool sendsPictures);

private:
    void play(std::uint32_t id, const QString& name);
    void sendDueFrames();
    void send(const QByteArray& payload);

    platform::rtmp::ServerConnection& connection;
    bool sendsPictures;
    std::uint32_t streamId = 0;
    /// Counted from the clock's zero, through all loops.
    std::int64_t nextFrame = 0;
    platform::Timer timer;
};

} // namespace orvane::practice
