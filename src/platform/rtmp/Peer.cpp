/*
 * Carries one end of an RTMP connection over a socket. Incoming data drives `read`, which first
 * completes the handshake and then lets `handleSome` move bytes from the socket through the chunk
 * reader into `handle`, where commands and video become signals. Control messages and
 * acknowledgements go out through the same `send` as everything else, which drops whatever comes
 * before the handshake is done or after the close. Every ending passes through `drop`, which runs
 * once.
 */
#include "platform/rtmp/Peer.h"

#include "platform/rtmp/Bytes.h"

#include <QRandomGenerator>
#include <QTcpSocket>

namespace orvane::platform::rtmp {

namespace {

constexpr char protocolVersion = 3;
constexpr qsizetype handshakeSize = 1536;
constexpr std::uint32_t ownChunkSize = 4096;
constexpr std::uint32_t defaultWindow = 2'500'000;
constexpr qint64 maxReadAhead = 1 << 20;
constexpr qint64 maxUnsent = 16 << 20;
/// Between turns the event loop takes input, draws, and deletes what the messages have replaced.
constexpr int messagesPerTurn = 32;

enum UserControlEvent { SetBufferLength = 3, PingRequest = 6, PingResponse = 7 };

/// The version, then a time and a version field of zero, which select the plain handshake, then noise.
QByteArray hello() {
    // Nine bytes to start with and 191 rounds of eight give 1537, exactly the version byte and a
    // block of `handshakeSize`.
    QByteArray bytes = protocolVersion + bigEndian(0, 8);
    while (bytes.size() <= handshakeSize)
        bytes += bigEndian(QRandomGenerator::global()->generate64(), 8);
    return bytes;
}

} // namespace

void Peer::Release::operator()(Peer* peer) const {
    // The order matters. Disconnecting first keeps `lost` from reaching the owner, flushing hands
    // over last words such as a rejection before `drop` aborts the socket and discards what is
    // unsent, and the late deletion lets code of this peer further up the stack return.
    peer->disconnect();
    peer->socket->flush();
    peer->drop();
    peer->deleteLater();
}

Peer::Peer(QTcpSocket* socket, Role role) : socket(socket), role(role), window(defaultWindow) {
    socket->setParent(this);
    socket->setReadBufferSize(maxReadAhead);
    connect(socket, &QTcpSocket::connected, this, [socket] { socket->write(hello()); });
    connect(socket, &QTcpSocket::readyRead, this, &Peer::read);
    // Queued, because a socket can fail inside a call that its owner makes.
    connect(socket, &QTcpSocket::errorOccurred, this, &Peer::hangUp, Qt::QueuedConnection);
    nextTurn.setSingleShot(true);
    nextTurn.callOnTimeout(this, &Peer::read);
}

void Peer::send(const Message& message) {
    if (state != State::Open || socket->state() != QAbstractSocket::ConnectedState)
        return;
    // The drop is queued so that `lost` does not fire inside the caller's own code. The message
    // skips the writer as well, which keeps the writer's chunk size in step with what was really
    // sent.
    if (socket->bytesToWrite() > maxUnsent)
        QMetaObject::invokeMethod(this, &Peer::drop, Qt::QueuedConnection);
    else
        socket->write(writer.write(message));
}

void Peer::sendBufferLength(std::uint32_t streamId, std::uint32_t milliseconds) {
    sendControl(MessageType::UserControl,
                bigEndian(SetBufferLength, 2) + bigEndian(streamId, 4) + bigEndian(milliseconds, 4));
}

void Peer::sendControl(MessageType type, const QByteArray& payload) {
    send(Message{.type = type, .payload = payload});
}

void Peer::read() {
    if (state < State::Open && !hasHungUp)
        shakeHands();
    if (handleSome())
        nextTurn.start(0);
    else if (reader.hasFailed() || hasHungUp)
        drop();
}

/// True when there may be more. The socket is read only once the reader has run dry, which holds a fast
/// sender back.
bool Peer::handleSome() {
    for (int handled = 0; state == State::Open && !reader.hasFailed();) {
        if (handled == messagesPerTurn)
            return true;
        if (const std::optional<Message> message = reader.next()) {
            handle(*message);
            ++handled;
        } else if (socket->bytesAvailable() > 0) {
            const QByteArray bytes = socket->readAll();
            acknowledge(bytes.size());
            reader.feed(bytes);
        } else {
            break;
        }
    }
    return false;
}

/// What the other end said before it left still counts.
void Peer::hangUp() {
    hasHungUp = true;
    read();
}

void Peer::shakeHands() {
    if (state == State::AwaitingHello) {
        if (!socket->peek(1).startsWith(protocolVersion))
            return drop();
        if (socket->bytesAvailable() <= handshakeSize)
            return;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        const QByteArray echo = socket->read(1 + handshakeSize).sliced(1);
        // A client has already sent its hello on connecting, so it owes only the echo.
        socket->write(role == Role::Server ? hello() + echo : echo);
        state = State::AwaitingEcho;
    }
    // Reached in the same pass as the hello, because the other end's echo may already have arrived
    // with it.
    if (socket->bytesAvailable() < handshakeSize)
        return;
    socket->skip(handshakeSize);
    // The count includes the handshake: one version byte and two blocks, 3073 bytes.
    received = 1 + 2 * handshakeSize;
    // Must come before the two messages, which `send` would otherwise drop. The first still goes
    // out at the default chunk size, and those after it at `ownChunkSize`.
    state = State::Open;
    sendControl(MessageType::SetChunkSize, bigEndian(ownChunkSize, 4));
    sendControl(MessageType::WindowSize, bigEndian(defaultWindow, 4));
    emit ready();
}

void Peer::handle(const Message& message) {
    ByteReader in(message.payload);
    switch (message.type) {
    case MessageType::WindowSize:
        window = in.number(4);
        break;
    case MessageType::UserControl:
        if (in.number(2) == PingRequest)
            sendControl(MessageType::UserControl, bigEndian(PingResponse, 2) + bigEndian(in.number(4), 4));
        break;
    case MessageType::Command:
    case MessageType::PrefixedCommand:
        if (const auto command = Command::from(message))
            emit commandReceived(*command);
        else
            drop();
        break;
    case MessageType::Video:
        emit videoReceived(message);
        break;
    case MessageType::Aggregate: {
        const auto messages = splitAggregate(message);
        if (!messages)
            return drop();
        // If a slot releases the peer here, the loop may run on: the list is local, the signals
        // are disconnected and the deletion comes later.
        for (const Message& inner : *messages) {
            if (inner.type == MessageType::Video)
                emit videoReceived(inner);
        }
        break;
    }
    default:
        break;
    }
}

void Peer::acknowledge(qsizetype count) {
    // The counter may wrap past 32 bits; the unsigned difference below stays right. With the
    // default window, an acknowledgement is due after 1,250,000 further bytes.
    received += std::uint32_t(count);
    // At half the window, so that the other end never has to wait for it.
    if (received - acknowledged < window / 2)
        return;
    acknowledged = received;
    sendControl(MessageType::Acknowledgement, bigEndian(received, 4));
}

void Peer::drop() {
    // Closed is set before the abort, so a nested call returns here and `lost` is emitted at most
    // once.
    if (std::exchange(state, State::Closed) == State::Closed)
        return;
    socket->abort();
    emit lost();
}

} // namespace orvane::platform::rtmp
