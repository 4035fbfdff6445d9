/*
 * Relays each accepted connection to the real server and passes the bytes on unchanged in both
 * directions. What the server sends is also kept in heard, one buffer per connection, and fed past
 * the handshake to a chunk reader, whose command messages go to the listener. The buffers outlive
 * their sockets, so latestBytes still works after a connection has closed.
 */
#include "fuzz/Wiretap.h"

#include "platform/rtmp/Chunks.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace orvane::fuzz {

using namespace platform::rtmp;

namespace {
// The server's half of an RTMP handshake: a version byte and two blocks of 1536 bytes.
constexpr qsizetype handshakeLength = 1 + 2 * 1536;
} // namespace

Wiretap::Wiretap(quint16 serverPort, Listener listener) : listener(std::move(listener)) {
    entrance.setProxy(QNetworkProxy::NoProxy);
    if (!entrance.listen(QHostAddress::LocalHost))
        qFatal("No free port");
    QObject::connect(&entrance, &QTcpServer::newConnection, &entrance,
                     [=, this] { relay(entrance.nextPendingConnection(), serverPort); });
}

// At least one connection must have been relayed, as back() needs an element.
QByteArray Wiretap::latestBytes() const {
    return heard.back().mid(handshakeLength);
}

void Wiretap::relay(QTcpSocket* app, quint16 serverPort) {
    auto* server = new QTcpSocket(app);
    server->connectToHost(QHostAddress::LocalHost, serverPort);
    server->waitForConnected();
    for (QTcpSocket* socket : {app, server})
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(app, &QTcpSocket::readyRead, server, [=] { server->write(app->readAll()); });

    const std::size_t connection = heard.size();
    heard.emplace_back();
    QObject::connect(server, &QTcpSocket::readyRead, app, [=, this, reader = ChunkReader()]() mutable {
        const QByteArray bytes = server->readAll();
        app->write(bytes);
        // Taken before the append, so that the reader gets no byte twice and none of the
        // handshake. With 3000 bytes heard and 200 arriving, it is 3073, and the reader gets the
        // last 127.
        const qsizetype firstNew = std::max(heard[connection].size(), handshakeLength);
        reader.feed(heard[connection].append(bytes).mid(firstNew));
        while (const auto message = reader.next()) {
            if (message->type == MessageType::Command)
                listener(connection, Command::from(*message).value());
        }
    });
}

} // namespace orvane::fuzz
