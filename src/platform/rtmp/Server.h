#pragma once

#include "platform/rtmp/Peer.h"

#include <QTcpServer>

namespace orvane::platform::rtmp {

/// A server's connection to one client. It deletes itself, later, once it has closed; make it the
/// context of whatever serves the client, or hold it in a `QPointer`.
class ServerConnection : public QObject {
    Q_OBJECT

public:
    ServerConnection(QTcpSocket* socket, QObject* parent);

    /// What the client asked to connect to, and with which arguments.
    QString application() const { return request.object.toMap().value("app").toString(); }
    QVariantList arguments() const { return request.arguments; }

    void accept();
    void reject();
    void close();

    void call(const QString& name, const QVariantList& arguments = {});
    void sendStatus(std::uint32_t streamId, const QString& code);
    void send(const Message& message);

signals:
    void connectRequested();
    void called(const QString& name, const QVariantList& arguments);
    void playRequested(std::uint32_t streamId, const QString& streamName);
    void closed();

private:
    void handle(const Command& command);
    void answerConnect(const QString& verdict, const QString& level, const QString& code);

    Peer::Handle peer;
    Command request;
    bool accepted = false;
    std::uint32_t lastStreamId = 0;
};

/// An RTMP server on the loopback address.
class Server : public QObject {
    Q_OBJECT

public:
    Server();

    /// Port 0 picks a free one.
    bool listen(quint16 port = 0) { return listener.listen(QHostAddress::LocalHost, port); }
    quint16 port() const { return listener.serverPort(); }
    /// The host as a client names it, port included.
    QString host() const { return "127.0.0.1:" + QString::number(port()); }

signals:
    /// A client waits to be accepted or rejected.
    void connectRequested(orvane::platform::rtmp::ServerConnection& connection);

private:
    QTcpServer listener;
};

} // namespace orvane::platform::rtmp
