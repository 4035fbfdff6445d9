/*
 * Moves decoding off the calling thread. Packets from decode wait in a queue that one worker
 * empties into its own codec; finished pictures and errors are posted back to this object's
 * thread. The mutex guards the queue, the key frame flag and the one picture under way. When work
 * piles up, pictures are dropped before the stream's order is.
 */
#include "platform/video/VideoDecoder.h"

#include "platform/video/H264Codec.h"

namespace orvane::platform {

namespace {
constexpr std::size_t maxBacklog = 120;
constexpr qsizetype maxBacklogBytes = 16 << 20;
} // namespace

std::optional<VideoPacket> VideoPacket::from(const QByteArray& payload) {
    constexpr qsizetype headerSize = 5;
    constexpr int h264 = 7;
    constexpr int keyFrame = 1;
    enum { SequenceHeader, Units };

    // The first byte holds the frame type in its high four bits and the codec in its low four:
    // 0x17 is an H.264 key frame, 0x27 another frame. A payload of the header alone is refused.
    if (payload.size() <= headerSize || (payload[0] & 0x0F) != h264)
        return {};
    if (payload[1] == SequenceHeader)
        return VideoPacket{Kind::Configuration, payload.sliced(headerSize)};
    if (payload[1] == Units)
        return VideoPacket{payload[0] >> 4 == keyFrame ? Kind::KeyFrame : Kind::Frame,
                           payload.sliced(headerSize)};
    return {};
}

// The worker is the last member, so what it uses exists before it starts and outlives it when it
// is stopped and joined.
VideoDecoder::VideoDecoder() : worker([this](const std::stop_token& stop) { work(stop); }) {}

void VideoDecoder::decode(VideoPacket packet, QSize size) {
    using enum VideoPacket::Kind;
    const std::scoped_lock lock(mutex);

    qsizetype backlogBytes = 0;
    for (const Job& job : jobs)
        backlogBytes += job.packet.data.size();
    if (jobs.size() >= maxBacklog || backlogBytes > maxBacklogBytes) {
        // This machine cannot keep up: skip to the next key frame rather than fall behind.
        std::erase_if(jobs, [](const Job& job) { return job.packet.kind != Configuration; });
        // Of the configurations left, the newest is kept, since the next key frame needs it.
        jobs.erase(jobs.begin(), jobs.end() - (jobs.empty() ? 0 : 1));
        awaitingKeyFrame = true;
    }
    // Frames build on earlier ones, so they are useless at the start or after a gap until a key
    // frame comes.
    if (packet.kind == Frame && awaitingKeyFrame)
        return;
    awaitingKeyFrame = awaitingKeyFrame && packet.kind != KeyFrame;
    jobs.push_back({std::move(packet), size});
    jobAdded.notify_one();
}

void VideoDecoder::work(const std::stop_token& stop) {
    H264Codec codec;
    while (const std::optional<Job> job = nextJob(stop)) {
        const QString error = job->packet.kind == VideoPacket::Kind::Configuration
                                  ? codec.configure(job->packet.data)
                                  : codec.decode(job->packet.data);
        if (!error.isEmpty())
            QMetaObject::invokeMethod(this, [this, error] { emit failed(error); });
        else if (!job->size.isEmpty())
            deliver(codec.takePicture(job->size));
    }
}

std::optional<VideoDecoder::Job> VideoDecoder::nextJob(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // A stop request ends this wait too, so destruction does not hang on an empty queue.
    jobAdded.wait(lock, stop, [this] { return !jobs.empty(); });
    if (stop.stop_requested())
        return {};
    Job job = std::move(jobs.front());
    jobs.pop_front();
    if (!jobs.empty() && !jobs.back().size.isEmpty())
        job.size = {}; // A newer picture is due already.
    return job;
}

void VideoDecoder::deliver(const QImage& picture) {
    const std::scoped_lock lock(mutex);
    // At most one picture waits for the main thread: the newest.
    if (picture.isNull() || !std::exchange(undelivered, picture).isNull())
        return;
    // The lock is released before the signal, so a slot may call decode without a deadlock.
    QMetaObject::invokeMethod(this, [this] {
        std::unique_lock taking(mutex);
        const QImage newest = std::exchange(undelivered, {});
        taking.unlock();
        emit pictureReady(newest);
    });
}

} // namespace orvane::platform
