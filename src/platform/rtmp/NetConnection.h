#pragma once

#include "platform/rtmp/Peer.h"
#include "platform/time/Timer.h"

#include <QHash>

namespace orvane::platform::rtmp {

/// A client's connection to one application of an RTMP server. It is opened once; destroying it closes
/// it without a further word, and is safe inside its own signals and handlers.
class NetConnection : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const QVariantList& arguments)>;
    static constexpr Millis connectTimeout = 10s;

    /// The client object: the server's calls by name. A call without a handler is ignored.
    QHash<QString, Handler> client;

    /// Connects to "rtmp://host[:port]/application". The outcome always comes later, on `statusChanged`.
    void open(const QString& address, const QVariantList& arguments = {});

    /// A remote call. While connecting it is queued; after a failure or a close it is dropped.
    void call(const QString& name, const QVariantList& arguments, Handler onResult = {});

    bool isConnected() const { return state == State::Connected; }

    /// For streams on this connection.
    void send(const Command& command);
    void sendBufferLength(std::uint32_t streamId, Millis length);

signals:
    /// One of the "NetConnection." codes of `status`, or whatever code the server sends.
    void statusChanged(const QString& code);
    void streamStatusChanged(std::uint32_t streamId, const QString& code);
    void videoReceived(const orvane::platform::rtmp::Message& message);

private:
    enum class State { Connecting, Connected, Closed };

    void handle(const Command& command);
    void handleConnectAnswer(const Command& answer);
    void close();

    Peer::Handle peer;
    State state = State::Connecting;
    Timer timeout;
    std::vector<Command> queued;
    std::vector<std::pair<double, Handler>> awaitedResults;
    double lastTransaction = 1;
};

} // namespace orvane::platform::rtmp
