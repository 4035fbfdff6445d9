#pragma once

#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <optional>

namespace orvane::practice {

struct HttpCall {
    QByteArray method;
    /// The path and the query.
    QUrl target;
    QByteArray body;

    QString path() const { return target.path(); }
    /// A field of a form-encoded body.
    QString field(const QString& name) const;
};

struct HttpReply {
    QByteArray body;
    QByteArray contentType = "text/plain";
    int status = 200;
    /// Where a redirect leads.
    QByteArray location;
};

/// A web server on a free port of the loopback address, which takes one request on each connection.
class HttpServer : public QObject {
public:
    /// Giving nothing leaves the caller waiting.
    using Handler = std::function<std::optional<HttpReply>(const HttpCall&)>;

    explicit HttpServer(Handler handler);

    bool isListening() const { return listener.isListening(); }
    /// The full address of `path`, which starts with "/".
    QString url(const QString& path = "/") const;

private:
    void read(QTcpSocket& socket);

    Handler handler;
    QTcpServer listener;
};

} // namespace orvane::practice
