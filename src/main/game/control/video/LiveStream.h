#pragma once

#include "platform/display/Clip.h"
#include "platform/video/NetStream.h"

namespace orvane::game::control {

/// Plays a table's stream from one video line. It plays it afresh now and then, and tries once more
/// after a lost connection. The last picture stays until a new one takes its place.
class LiveStream : public platform::Clip {
    Q_OBJECT

public:
    enum class Status { Play, Stop };

    void setVodWidthHeight(qreal width, qreal height) { surface.setSize({width, height}); }
    /// Without a stream name it does not connect.
    void playVOD(const QString& address, const QString& name);
    void stopVOD();

signals:
    void eventVodStatus(orvane::game::control::LiveStream::Status status);
    /// The length of the video buffer, after every status of the stream.
    void eventVodDelay(orvane::Millis delay);

private:
    void onRemoved() override { stopVOD(); }
    void onConnectionStatus(const QString& code);
    void onStreamStatus(const QString& code);
    void armRetry();
    void cancelRetry();
    void close();

    platform::Bitmap& surface = place<platform::Bitmap>("surface", {});
    QString lineAddress;
    QString streamName;
    std::unique_ptr<platform::rtmp::NetConnection> connection;
    std::unique_ptr<platform::NetStream> stream;
    platform::Timer timerAutoRefresh;
    platform::Timer timerAutoReconnect;
    /// There is one retry for each loss: this stays set until a stream starts or is stopped.
    bool retrySpent = false;
};

} // namespace orvane::game::control
