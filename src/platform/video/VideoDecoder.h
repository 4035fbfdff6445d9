#pragma once

#include <QImage>
#include <QObject>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace orvane::platform {

/// One unit of an H.264 stream.
struct VideoPacket {
    enum class Kind { Configuration, KeyFrame, Frame };

    Kind kind;
    QByteArray data;

    /// Reads the payload of a video message. Nothing for other codecs and for messages without a picture.
    static std::optional<VideoPacket> from(const QByteArray& payload);
};

/// Decodes and scales on a worker thread. Its signals arrive on the thread that made it.
class VideoDecoder : public QObject {
    Q_OBJECT

public:
    VideoDecoder();

    /// With an empty `size` the picture is decoded, since later ones build on it, but not delivered.
    void decode(VideoPacket packet, QSize size);

signals:
    void pictureReady(const QImage& picture);
    void failed(const QString& error);

private:
    struct Job {
        VideoPacket packet;
        QSize size;
    };

    void work(const std::stop_token& stop);
    std::optional<Job> nextJob(const std::stop_token& stop);
    void deliver(const QImage& picture);

    std::mutex mutex;
    std::condition_variable_any jobAdded;
    std::deque<Job> jobs;
    QImage undelivered;
    bool awaitingKeyFrame = true;
    std::jthread worker;
};

} // namespace orvane::platform
