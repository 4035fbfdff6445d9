/*
 * Runs the client side of an RTMP connection on top of a `Peer`. `open` starts the socket and a
 * timeout, the peer's `ready` triggers the connect command, and the server's answer to it settles
 * the state. Until then outgoing commands wait in `queued`; afterwards `handle` matches answers to
 * calls by transaction number and passes the server's own calls to `client`. Slots and handlers
 * may destroy the connection, so signals and handlers come last or are followed by a check.
 */
#include "platform/rtmp/NetConnection.h"

#include <QNetworkProxy>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>

namespace orvane::platform::rtmp {

namespace {

constexpr int defaultPort = 1935;
// `lastTransaction` starts at this number too, so the first call that wants a result gets 2.
constexpr double connectTransaction = 1;

Command connectCommand(const QUrl& url, const QVariantList& arguments) {
    constexpr int h264 = 0x80;
    const QString application = url.path().mid(1) + (url.hasQuery() ? '?' + url.query() : "");
    const QVariantMap properties{{"app", application}, {"tcUrl", url.toString()}, {"fpad", false},
                                 {"audioCodecs", 0},   {"videoCodecs", h264},     {"objectEncoding", 0}};
    return {"connect", connectTransaction, properties, arguments};
}

} // namespace

void NetConnection::open(const QString& address, const QVariantList& arguments) {
    const QUrl url(address);
    // A bad address also goes through the timer, so that the failure is not signalled while the
    // caller is still inside `open`.
    if (!url.isValid() || url.scheme() != "rtmp" || url.host().isEmpty())
        return timeout.start(0ms, [this] { close(); });
    timeout.start(connectTimeout, [this] { close(); });

    auto* socket = new QTcpSocket;
    peer.reset(new Peer(socket, Peer::Role::Client));
    connect(peer.get(), &Peer::ready, this, [=, this] { peer->send(connectCommand(url, arguments)); });
    connect(peer.get(), &Peer::commandReceived, this, &NetConnection::handle);
    connect(peer.get(), &Peer::videoReceived, this, &NetConnection::videoReceived);
    connect(peer.get(), &Peer::lost, this, &NetConnection::close);
    socket->setProxy(QNetworkProxy::NoProxy);
    socket->connectToHost(url.host(), quint16(url.port(defaultPort)));
}

void NetConnection::call(const QString& name, const QVariantList& arguments, Handler onResult) {
    Command command{.name = name, .arguments = arguments};
    if (onResult) {
        command.transaction = ++lastTransaction;
        awaitedResults.emplace_back(command.transaction, std::move(onResult));
    }
    send(command);
}

void NetConnection::send(const Command& command) {
    if (state == State::Connected)
        peer->send(command);
    else if (state == State::Connecting)
        queued.push_back(command);
}

void NetConnection::sendBufferLength(std::uint32_t streamId, Millis length) {
    if (state == State::Connected)
        peer->sendBufferLength(streamId, std::uint32_t(length.count()));
}

void NetConnection::handle(const Command& command) {
    if (command.name == "_result" || command.name == "_error") {
        if (state == State::Connecting && command.transaction == connectTransaction)
            return handleConnectAnswer(command);
        const auto awaited =
            std::ranges::find(awaitedResults, command.transaction, &std::pair<double, Handler>::first);
        if (awaited == awaitedResults.end())
            return;
        // Moved out and erased before it runs, because the handler may make another call, which
        // can reallocate the vector, or may destroy this connection. An error also removes the
        // entry, but its handler is not run.
        const Handler onResult = std::move(awaited->second);
        awaitedResults.erase(awaited);
        if (command.name == "_result")
            onResult(command.arguments);
    } else if (command.name == "onStatus") {
        if (command.streamId == 0)
            emit statusChanged(command.statusCode());
        else
            emit streamStatusChanged(command.streamId, command.statusCode());
    } else if (command.name == "close") {
        close();
    } else {
        // Answered with a null before the handler runs, since the handler may destroy this
        // connection and the peer with it.
        if (command.transaction != 0)
            peer->send(Command{"_result", command.transaction, {}, {QVariant()}});
        if (const Handler handler = client.value(command.name))
            handler(command.arguments);
    }
}

void NetConnection::handleConnectAnswer(const Command& answer) {
    timeout.stop();
    if (answer.name == "_result") {
        state = State::Connected;
        // The queue goes out before the signal, so commands sent from a slot come after those that
        // were waiting.
        for (const Command& command : std::exchange(queued, {}))
            peer->send(command);
        emit statusChanged(status::connectSuccess);
        return;
    }
    state = State::Closed;
    peer.reset();
    // A slot on the first signal may delete this object, and the second must not be emitted then.
    const QPointer alive(this);
    emit statusChanged(answer.statusCode().isEmpty() ? status::connectRejected : answer.statusCode());
    if (alive)
        emit statusChanged(status::connectClosed);
}

void NetConnection::close() {
    timeout.stop();
    peer.reset();
    // The state before the call decides the code: losing the link before the connect answer counts
    // as a failed connect, not as a close.
    const bool wasConnected = std::exchange(state, State::Closed) == State::Connected;
    emit statusChanged(wasConnected ? status::connectClosed : status::connectFailed);
}

} // namespace orvane::platform::rtmp
