/*
 * Collects a request until head and body are complete, gives it to the handler, writes the reply
 * and closes the connection. Each arrival of bytes goes to read, which parses everything received
 * so far from the start. No state is kept for a connection besides the socket's own buffer.
 */
#include "practice/HttpServer.h"

#include <QNetworkProxy>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrlQuery>

namespace orvane::practice {

namespace {

constexpr qint64 maxRequestSize = 64 << 10;

/// Nothing while the request is incomplete.
std::optional<HttpCall> parse(const QByteArray& bytes) {
    // The multiline option lets ^ match at each header line. Without such a header the captured
    // text converts to 0, and the request is complete once its head is.
    static const QRegularExpression contentLength("^content-length: *(\\d+)",
                                                  QRegularExpression::CaseInsensitiveOption |
                                                      QRegularExpression::MultilineOption);
    const QByteArray endOfHead = "\r\n\r\n";
    const qsizetype headSize = bytes.indexOf(endOfHead);
    if (headSize < 0)
        return {};
    const QByteArray head = bytes.first(headSize);
    const QByteArray body = bytes.sliced(headSize + endOfHead.size());
    if (body.size() < contentLength.match(head).captured(1).toLongLong())
        return {};
    // "POST /login HTTP/1.1" gives POST and /login. The headers that follow the second space are
    // ignored.
    const QByteArrayList words = head.split(' ');
    return HttpCall{words.first(), QUrl::fromEncoded(words.value(1)), body};
}

QByteArray format(const HttpReply& reply) {
    // The reason phrase is left empty, but HTTP still wants the space before it.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " \r\n";
    head += "Connection: close\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    if (!reply.location.isEmpty())
        head += "Location: " + reply.location + "\r\n";
    return head + "\r\n" + reply.body;
}

} // namespace

QString HttpCall::field(const QString& name) const {
    // QUrlQuery leaves a plus as it is, though forms use it for a space. Replacing it before the
    // decoding keeps an escaped plus: "a+b%2Bc" becomes "a b+c".
    return QUrlQuery(QString(body).replace('+', ' ')).queryItemValue(name, QUrl::FullyDecoded);
}

HttpServer::HttpServer(Handler handler) : handler(std::move(handler)) {
    connect(&listener, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so all are taken.
        while (QTcpSocket* socket = listener.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(*socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    listener.setProxy(QNetworkProxy::NoProxy);
    listener.listen(QHostAddress::LocalHost);
}

QString HttpServer::url(const QString& path) const {
    return "http://127.0.0.1:" + QString::number(listener.serverPort()) + path;
}

void HttpServer::read(QTcpSocket& socket) {
    // Above 65536 bytes the connection is dropped without a reply, even if the request is
    // complete.
    if (socket.bytesAvailable() > maxRequestSize)
        return socket.abort();
    // Peeking leaves the bytes in the socket, so an incomplete request is read again as a whole
    // when more arrives.
    const std::optional<HttpCall> call = parse(socket.peek(socket.bytesAvailable()));
    if (!call)
        return;
    // Stops further bytes from calling the handler a second time. The clean-up on disconnection
    // stays, because its receiver is the socket itself.
    socket.disconnect(this);
    if (const std::optional<HttpReply> reply = handler(*call)) {
        socket.write(format(*reply));
        // Closes only after the pending reply has been written.
        socket.disconnectFromHost();
    }
}

} // namespace orvane::practice
