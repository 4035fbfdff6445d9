#pragma once

#include "platform/rtmp/Chunks.h"

#include <QTimer>

#include <memory>

class QTcpSocket;

namespace orvane::platform::rtmp {

/// One end of an RTMP connection: the handshake, chunking, acknowledgements and pings.
class Peer : public QObject {
    Q_OBJECT

public:
    enum class Role { Client, Server };

    /// Closes the connection at once and silently, and deletes the peer later, so that its owner may let
    /// go of it from inside one of its signals.
    struct Release {
        void operator()(Peer* peer) const;
    };
    using Handle = std::unique_ptr<Peer, Release>;

    /// Takes over `socket`. A client's socket is told where to connect afterwards.
    Peer(QTcpSocket* socket, Role role);

    void send(const Message& message);
    void send(const Command& command) { send(command.toMessage()); }

    /// Tells the other end how many milliseconds of a stream this end buffers.
    void sendBufferLength(std::uint32_t streamId, std::uint32_t milliseconds);

signals:
    /// The handshake is done.
    void ready();
    void commandReceived(const orvane::platform::rtmp::Command& command);
    void videoReceived(const orvane::platform::rtmp::Message& message);
    /// The connection failed, was closed by the other end, or carried bytes that break the protocol.
    void lost();

private:
    enum class State { AwaitingHello, AwaitingEcho, Open, Closed };

    void read();
    bool handleSome();
    void hangUp();
    void shakeHands();
    void handle(const Message& message);
    void acknowledge(qsizetype count);
    void sendControl(MessageType type, const QByteArray& payload);
    void drop();

    QTcpSocket* socket;
    Role role;
    State state = State::AwaitingHello;
    bool hasHungUp = false;
    QTimer nextTurn;
    ChunkReader reader;
    ChunkWriter writer;
    std::uint32_t window;
    std::uint32_t received = 0;
    std::uint32_t acknowledged = 0;
};

} // namespace orvane::platform::rtmp
