#pragma once

#include <QPointer>
#include <QUrl>

#include <functional>

class QNetworkReply;

namespace orvane::platform {

struct HttpAnswer {
    QByteArray body;
    /// Empty when the request succeeded.
    QString error;

    bool ok() const { return error.isEmpty(); }
};

/// One request at a time over HTTP or HTTPS, and nothing else, also after redirects. The answer always
/// comes later. A new request, or destruction, gives up the one under way; the handler may do either.
class HttpRequest {
public:
    using Handler = std::function<void(const HttpAnswer&)>;
    using Fields = QList<std::pair<QString, QString>>;

    /// An answer longer than `maxBytes` is an error.
    explicit HttpRequest(qsizetype maxBytes) : maxBytes(maxBytes) {}
    ~HttpRequest();
    Q_DISABLE_COPY_MOVE(HttpRequest)

    void get(const QUrl& url, Handler handler);
    /// Sends `fields` form-encoded.
    void post(const QUrl& url, const Fields& fields, Handler handler);
    void cancel();

private:
    void start(const QUrl& url, const std::optional<QByteArray>& form, Handler handler);
    void finish(const QString& error);

    qsizetype maxBytes;
    QPointer<QNetworkReply> reply;
    std::unique_ptr<QObject> context;
    QByteArray body;
    Handler onAnswer;
};

} // namespace orvane::platform
