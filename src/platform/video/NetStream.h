#pragma once

#include "platform/display/Bitmap.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/video/PlayoutBuffer.h"

namespace orvane::platform {

/// Plays live H.264 from a connection onto a surface; both must outlive it. A sound track is ignored.
class NetStream : public QObject {
    Q_OBJECT

public:
    NetStream(rtmp::NetConnection& connection, Bitmap& surface);

    void setBufferTime(Millis time) { buffer.bufferTime = time; }
    Millis bufferLength() const { return buffer.length(); }

    void play(const QString& name);
    void seek(Millis position);

signals:
    /// The server's "NetStream." codes, and the player's own buffer-full and buffer-empty.
    void statusChanged(const QString& code);
    void asyncError(const QString& error);

private:
    void send(const QString& command, const QVariantList& arguments);
    bool carriesThisStream(const rtmp::Message& message) const;
    QSize surfacePixels() const;

    rtmp::NetConnection& connection;
    Bitmap& surface;
    /// 0 until the server has made the stream.
    std::uint32_t streamId = 0;
    std::optional<QString> awaitedPlay;
    VideoDecoder decoder;
    PlayoutBuffer buffer;
};

} // namespace orvane::platform
