/*
 * Accepts RTMP clients and runs the server side of each connection. A `ServerConnection` holds
 * back everything until a connect command arrives and `accept` is called; after that it numbers
 * new streams itself and turns other commands into signals. `accept` and `reject` answer the
 * stored request, so they belong after `connectRequested`.
 */
#include "platform/rtmp/Server.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace orvane::platform::rtmp {

ServerConnection::ServerConnection(QTcpSocket* socket, QObject* parent)
    : QObject(parent), peer(new Peer(socket, Peer::Role::Server)) {
    connect(peer.get(), &Peer::commandReceived, this, &ServerConnection::handle);
    connect(peer.get(), &Peer::lost, this, &ServerConnection::close);
}

void ServerConnection::accept() {
    accepted = true;
    answerConnect("_result", "status", status::connectSuccess);
}

void ServerConnection::reject() {
    answerConnect("_error", "error", status::connectRejected);
    // The rejection still goes out, because releasing the peer flushes the socket before aborting
    // it.
    close();
}

void ServerConnection::answerConnect(const QString& verdict, const QString& level, const QString& code) {
    const QVariantMap information{{"level", level}, {"code", code}, {"objectEncoding", 0}};
    send(Command{verdict, request.transaction, QVariantMap(), {information}}.toMessage());
}

void ServerConnection::close() {
    // An empty `peer` marks the connection as closed, so `closed` is emitted once, whether the
    // client left or was rejected. Deletion is deferred because this can run inside a signal of
    // this object.
    if (!peer)
        return;
    peer.reset();
    deleteLater();
    emit closed();
}

void ServerConnection::call(const QString& name, const QVariantList& arguments) {
    send(Command{.name = name, .arguments = arguments}.toMessage());
}

void ServerConnection::sendStatus(std::uint32_t streamId, const QString& code) {
    send(Command::status(streamId, code).toMessage());
}

void ServerConnection::send(const Message& message) {
    if (peer)
        peer->send(message);
}

void ServerConnection::handle(const Command& command) {
    if (!accepted) {
        // Only the first connect counts, as its name fills `request`. Before acceptance any other
        // command is ignored without an answer.
        if (command.name == "connect" && request.name.isEmpty()) {
            request = command;
            emit connectRequested();
        }
    } else if (command.name == "createStream") {
        send(Command{"_result", command.transaction, {}, {++lastStreamId}}.toMessage());
    } else if (command.name == "play") {
        // The stream to play on comes from the message header and the name from the first
        // argument, which is empty if missing.
        emit playRequested(command.streamId, command.arguments.value(0).toString());
    } else {
        emit called(command.name, command.arguments);
    }
}

Server::Server() {
    listener.setProxy(QNetworkProxy::NoProxy);
    connect(&listener, &QTcpServer::newConnection, this, [this] {
        // Takes all the connections that are waiting, however many there are behind one signal.
        while (QTcpSocket* socket = listener.nextPendingConnection()) {
            auto* connection = new ServerConnection(socket, this);
            connect(connection, &ServerConnection::connectRequested, this,
                    [this, connection] { emit connectRequested(*connection); });
        }
    });
}

} // namespace orvane::platform::rtmp
