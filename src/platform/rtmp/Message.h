#pragma once

#include <QByteArray>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <vector>

namespace orvane::platform::rtmp {

enum class MessageType : std::uint8_t {
    SetChunkSize = 1,
    Abort = 2,
    Acknowledgement = 3,
    UserControl = 4,
    WindowSize = 5,
    PeerBandwidth = 6,
    Audio = 8,
    Video = 9,
    PrefixedCommand = 17,
    Data = 18,
    Command = 20,
    Aggregate = 22,
};

struct Message {
    MessageType type{};
    std::uint32_t streamId = 0;
    std::uint32_t timestamp = 0;
    QByteArray payload;

    bool operator==(const Message&) const = default;
};

/// The messages inside an aggregate, which has the layout of a run of FLV tags. Nothing if it is cut short.
std::optional<std::vector<Message>> splitAggregate(const Message& aggregate);

/// A remote call or the answer to one.
struct Command {
    QString name;
    /// Not 0 when the caller waits for an answer.
    double transaction = 0;
    QVariant object;
    QVariantList arguments;
    std::uint32_t streamId = 0;

    static std::optional<Command> from(const Message& message);
    static Command status(std::uint32_t streamId, const QString& code);
    Message toMessage() const;

    /// The "code" of the information object that a status or an answer carries.
    QString statusCode() const;
};

namespace status {
inline const QString connectSuccess = "NetConnection.Connect.Success";
inline const QString connectFailed = "NetConnection.Connect.Failed";
inline const QString connectRejected = "NetConnection.Connect.Rejected";
inline const QString connectClosed = "NetConnection.Connect.Closed";
inline const QString playStart = "NetStream.Play.Start";
inline const QString playReset = "NetStream.Play.Reset";
inline const QString playStop = "NetStream.Play.Stop";
inline const QString bufferFull = "NetStream.Buffer.Full";
inline const QString bufferEmpty = "NetStream.Buffer.Empty";
} // namespace status

} // namespace orvane::platform::rtmp
