/*
 * Runs one transfer at a time and hands its outcome to the handler. `start` gives up the previous
 * request, then gathers the body as it arrives; success, failure and refusal all end in `finish`,
 * whereas `cancel` ends a request without a word. `context` is the receiver of the reply's signals
 * and of the queued refusal, so destroying it silences whatever the old request still had to say.
 */
#include "platform/net/HttpRequest.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace orvane::platform {

namespace {

// Runs only while no data moves, so a slow but steady answer is not cut off.
constexpr int idleTimeoutMs = 30'000;
constexpr int maxRedirects = 5;

QNetworkAccessManager& network() {
    // Made at the first request and owned by the application object, which must exist by then.
    static auto* manager = new QNetworkAccessManager(qApp);
    return *manager;
}

} // namespace

HttpRequest::~HttpRequest() {
    cancel();
}

void HttpRequest::get(const QUrl& url, Handler handler) {
    start(url, std::nullopt, std::move(handler));
}

void HttpRequest::post(const QUrl& url, const Fields& fields, Handler handler) {
    // Encoding keeps a `&` or `=` inside a value apart from the separators: the field q with the
    // value a&b becomes q=a%26b.
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    start(url, pairs.join('&'), std::move(handler));
}

void HttpRequest::cancel() {
    // Goes first, so that nothing the reply does while it is destroyed can reach `finish`.
    context.reset();
    body.clear();
    // Destroying a reply ends its transfer. Aborting it would make Qt warn when a failure is under way.
    const std::unique_ptr<QNetworkReply> abandoned(std::exchange(reply, nullptr));
}

void HttpRequest::start(const QUrl& url, const std::optional<QByteArray>& form, Handler handler) {
    cancel();
    onAnswer = std::move(handler);
    context = std::make_unique<QObject>();
    if (url.scheme() != "http" && url.scheme() != "https") {
        const auto refuse = [this] { finish("Not an HTTP address"); };
        // Queued, so that the handler does not run before `get` or `post` has returned. With
        // `context` as the receiver, `cancel` withdraws the refusal too.
        QMetaObject::invokeMethod(context.get(), refuse, Qt::QueuedConnection);
        return;
    }

    // Qt follows redirects to HTTP and HTTPS only, and never from the second to the first.
    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(maxRedirects);
    request.setTransferTimeout(idleTimeoutMs);
    if (form)
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    reply = form ? network().post(request, *form) : network().get(request);
    // One byte over the limit is enough to prove an answer too long: with a limit of 1000, neither
    // this buffer nor `body` grows beyond 1001 bytes.
    reply->setReadBufferSize(maxBytes + 1);

    QObject::connect(reply, &QNetworkReply::readyRead, context.get(), [this] {
        body += reply->read(maxBytes + 1 - body.size());
        if (body.size() > maxBytes)
            finish("The answer is too long");
    });
    QObject::connect(reply, &QNetworkReply::finished, context.get(), [this] {
        finish(reply->error() == QNetworkReply::NoError ? "" : reply->errorString());
    });
}

void HttpRequest::finish(const QString& error) {
    // An answer that failed carries no partial body.
    const HttpAnswer answer{error.isEmpty() ? body : QByteArray(), error};
    const Handler handler = std::move(onAnswer);
    // Has to precede `abort`, which emits `finished` at once and would otherwise lead back into
    // this method.
    context.reset();
    // This runs inside the reply's own signal, so it has to go later.
    if (QNetworkReply* answered = std::exchange(reply, nullptr)) {
        answered->abort();
        answered->deleteLater();
    }
    body.clear();
    // Comes last and uses only local variables, because the handler may start a new request or
    // destroy this object.
    handler(answer);
}

} // namespace orvane::platform
