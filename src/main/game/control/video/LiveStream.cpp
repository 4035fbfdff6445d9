/*
 * Plays a stream over RTMP in two stages: playVOD opens a connection, and its success creates the
 * stream on it. A start of play clears the retry and sets the refresh timer. A closed or failed
 * connection arms a single reconnect, which runs playVOD again with the same address and name.
 */
#include "main/game/control/video/LiveStream.h"

#include "libs/core/Console.h"

namespace orvane::game::control {

using platform::NetStream;
using platform::rtmp::NetConnection;
namespace status = platform::rtmp::status;

namespace {
constexpr Millis bufferTime = 500ms;
constexpr Millis AUTO_REFRESH = 30s;
constexpr Millis AUTO_RECONNECT = 5s;
} // namespace

void LiveStream::playVOD(const QString& address, const QString& name) {
    // A stream that takes the place of an earlier one gets one more try if it is slow to start.
    if (!streamName.isEmpty())
        armRetry();
    // Stored only after the test above, which asks for the earlier stream's name.
    lineAddress = address;
    streamName = name;
    close();
    if (name.isEmpty())
        return;

    connection = std::make_unique<NetConnection>();
    connect(connection.get(), &NetConnection::statusChanged, this, &LiveStream::onConnectionStatus);
    connection->open("rtmp://" + address);
}

void LiveStream::stopVOD() {
    // Unlike close, this also drops a waiting retry, so nothing reconnects after a stop.
    close();
    cancelRetry();
}

void LiveStream::close() {
    timerAutoRefresh.stop();
    // The stream goes first, as it was built on the connection.
    stream.reset();
    connection.reset();
}

void LiveStream::onConnectionStatus(const QString& code) {
    if (code == status::connectClosed || code == status::connectFailed) {
        armRetry();
    } else if (code == status::connectSuccess) {
        stream = std::make_unique<NetStream>(*connection, surface);
        connect(stream.get(), &NetStream::statusChanged, this, &LiveStream::onStreamStatus);
        connect(stream.get(), &NetStream::asyncError, this,
                [](const QString& error) { libs::Console::writeDebug("hdlNetStreamAsyncError", error); });
        stream->setBufferTime(bufferTime);
        stream->play(streamName);
    }
}

void LiveStream::onStreamStatus(const QString& code) {
    if (code == status::playStart) {
        cancelRetry();
        // The callback uses the stream, so close stops this timer before it resets the stream.
        timerAutoRefresh.start(AUTO_REFRESH, [this] { stream->play(streamName); });
    } else if (code == status::bufferFull) {
        emit eventVodStatus(Status::Play);
    } else if (code == status::playStop) {
        // Rewinds a stream that has stopped to its beginning.
        stream->seek(0ms);
        emit eventVodStatus(Status::Stop);
    }
    emit eventVodDelay(stream->bufferLength());
}

void LiveStream::armRetry() {
    // The exchange tests and sets the flag in one step. The retry's own playVOD comes through here
    // too and arms nothing, so a line that stays down is not tried endlessly.
    if (!std::exchange(retrySpent, true))
        timerAutoReconnect.start(AUTO_RECONNECT, [this] { playVOD(lineAddress, streamName); });
}

void LiveStream::cancelRetry() {
    timerAutoReconnect.stop();
    // Allows a fresh retry for the next loss.
    retrySpent = false;
}

} // namespace orvane::game::control
