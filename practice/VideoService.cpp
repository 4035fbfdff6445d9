/*
 * Plays a looped clip to one connection as if it were live. The clip is loaded once and shared;
 * each service counts frames from the clock's zero, so the counter alone gives both the picture
 * and its timestamp, and viewers who join at different times see the same moment.
 */
#include "practice/VideoService.h"

#include <QFile>

namespace orvane::practice {

using namespace platform::rtmp;

namespace {

constexpr Millis frameLength = 40ms;

StudioClip loadClip() {
    constexpr qsizetype fileHeaderSize = 13;
    enum PacketType { Configuration, Frame };

    QFile file(":/practice/art/studio.flv");
    file.open(QIODevice::ReadOnly);
    // The tags of an FLV file are laid out like the parts of an aggregate message, so the RTMP
    // splitter can read them once the file's head is cut off.
    const std::vector<Message> tags = splitAggregate({.payload = file.readAll().mid(fileHeaderSize)}).value();
    StudioClip clip;
    for (const Message& tag : tags) {
        if (tag.type == MessageType::Video && tag.payload[1] == Configuration)
            clip.configuration = tag.payload;
        else if (tag.type == MessageType::Video && tag.payload[1] == Frame)
            clip.frames << tag.payload;
    }
    return clip;
}

Millis now() {
    return platform::Clock::current().now();
}

} // namespace

const StudioClip& StudioClip::get() {
    static const StudioClip clip = loadClip();
    return clip;
}

VideoService::VideoService(ServerConnection& connection, bool sendsPictures)
    : QObject(&connection), connection(connection), sendsPictures(sendsPictures) {
    connect(&connection, &ServerConnection::playRequested, this, &VideoService::play);
}

void VideoService::play(std::uint32_t id, const QString& name) {
    if (name != streamName)
        return connection.sendStatus(id, "NetStream.Play.StreamNotFound");
    connection.sendStatus(id, status::playStart);
    // A repeated request for the stream that is already running gets its status, but does not
    // restart the pictures.
    if (std::exchange(streamId, id) == id || !sendsPictures)
        return;

    // Decoding can only begin at a key frame, so this steps back to the latest one. The frames
    // from there up to the present then go out in one burst.
    nextFrame = now() / frameLength;
    while (!StudioClip::get().isKeyFrame(nextFrame))
        --nextFrame;
    send(StudioClip::get().configuration);
    sendDueFrames();
}

void VideoService::sendDueFrames() {
    // At 1010 ms frame 25, due at 1000 ms, is sent, and the timer waits 30 ms for frame 26. A late
    // timer catches up on all the frames it missed.
    for (; nextFrame * frameLength <= now(); ++nextFrame)
        send(StudioClip::get().frame(nextFrame));
    timer.start(nextFrame * frameLength - now(), [this] { sendDueFrames(); });
}

void VideoService::send(const QByteArray& payload) {
    // The configuration bears the time of the first frame after it, as nextFrame has not moved
    // yet.
    connection.send(
        {MessageType::Video, streamId, std::uint32_t((nextFrame * frameLength).count()), payload});
}

} // namespace orvane::practice
