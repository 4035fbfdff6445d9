/*
 * Joins the server's video messages to the screen: a message becomes a packet, waits in the buffer
 * until it is due, goes to the decoder and comes back as a picture for the surface. The
 * constructor wires this path and asks the server for a stream. The reply sets streamId, on which
 * playing, seeking and accepting pictures depend.
 */
#include "platform/video/NetStream.h"

#include <QPointer>
#include <QQuickWindow>

namespace orvane::platform {

using rtmp::NetConnection;

NetStream::NetStream(NetConnection& connection, Bitmap& surface) : connection(connection), surface(surface) {
    connect(&connection, &NetConnection::streamStatusChanged, this,
            [this](std::uint32_t id, const QString& code) {
                if (id == streamId)
                    emit statusChanged(code);
            });
    connect(&connection, &NetConnection::videoReceived, this, [this](const rtmp::Message& message) {
        if (auto packet = VideoPacket::from(message.payload); packet && carriesThisStream(message))
            buffer.push(std::move(*packet), message.timestamp);
    });
    // A skipped packet gets an empty size: it is decoded for the sake of later pictures but not
    // drawn.
    connect(&buffer, &PlayoutBuffer::packetDue, this, [this](const VideoPacket& packet, bool skipped) {
        decoder.decode(packet, skipped ? QSize() : surfacePixels());
    });
    connect(&buffer, &PlayoutBuffer::filled, this, [this] { emit statusChanged(rtmp::status::bufferFull); });
    connect(&buffer, &PlayoutBuffer::emptied, this,
            [this] { emit statusChanged(rtmp::status::bufferEmpty); });
    connect(&decoder, &VideoDecoder::pictureReady, &surface, &Bitmap::setImage);
    connect(&decoder, &VideoDecoder::failed, this, &NetStream::asyncError);

    // The reply may come after this object is gone, so the guard is tested before a member is
    // touched.
    connection.call("createStream", {}, [this, alive = QPointer(this)](const QVariantList& result) {
        const double id = result.value(0).toDouble();
        // A missing id reads as 0 and is refused; the negated test refuses NaN as well.
        if (!alive || !(id >= 1 && id <= std::numeric_limits<std::uint32_t>::max()))
            return;
        streamId = std::uint32_t(id);
        if (const auto name = std::exchange(awaitedPlay, {}))
            play(*name);
    });
}

void NetStream::play(const QString& name) {
    // Without an id the name is held for the reply; a second call replaces the first.
    if (streamId == 0) {
        awaitedPlay = name;
        return;
    }
    send("play", {name});
    connection.sendBufferLength(streamId, buffer.bufferTime);
}

void NetStream::seek(Millis position) {
    // Unlike play, a seek before the stream exists is dropped, not held.
    if (streamId != 0)
        send("seek", {double(position.count())});
}

/// Some servers send the pictures of a played stream on message stream 0; a connection plays one stream.
bool NetStream::carriesThisStream(const rtmp::Message& message) const {
    return streamId != 0 && (message.streamId == streamId || message.streamId == 0);
}

void NetStream::send(const QString& command, const QVariantList& arguments) {
    connection.send({.name = command, .arguments = arguments, .streamId = streamId});
}

/// Pictures are scaled once, by the decoder, to exactly what the surface covers.
QSize NetStream::surfacePixels() const {
    const QQuickWindow* window = surface.window();
    if (!window)
        return {};
    // From scene units to device pixels: 400 units at a ratio of 2 need 800 pixels.
    return (surface.mapRectToScene(surface.boundingRect()).size() * window->effectiveDevicePixelRatio())
        .toSize();
}

} // namespace orvane::platform
