/*
 * Loads a picture in stages: the server's policy is looked up or requested, the fetch waits for a
 * verdict, and the bytes are decoded only after their signature and size pass. Loaders for the
 * same origin share one policy object. A failure at any stage arrives through `loaded`, just as a
 * picture does.
 */
#include "libs/core/ext/LoadIMG.h"

#include "libs/core/ext/PolicyFile.h"

#include <QBuffer>
#include <QImageReader>

namespace orvane::libs {

namespace {

QUrl encoded(const QString& address) {
    // The address counts as unescaped text: "a b.png" becomes "a%20b.png", while the listed
    // delimiters keep their meaning. A '%' is escaped too.
    return QUrl::fromEncoded(QUrl::toPercentEncoding(address, ";/?:@&=+$,!*'()#"));
}

/// Told by the first bytes alone, so that no other decoder sees them: an SVG picture can name local files.
QByteArray formatOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG"))
        return "png";
    if (bytes.startsWith("\xFF\xD8"))
        return "jpeg";
    return bytes.startsWith("GIF8") ? "gif" : "";
}

EventLoad decode(QByteArray bytes) {
    const QByteArray format = formatOf(bytes);
    if (format.isEmpty())
        return EventLoad::failure("Not a PNG, JPEG or GIF picture");

    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    // The size is checked before the pixels are decoded. The product is taken in 64 bits, since
    // 65536 x 65536 would overflow an int; 5000 x 4000 gives 20,000,000, above the limit of
    // 16,777,216.
    if (qint64(size.width()) * size.height() > LoadIMG::maxPixels)
        return EventLoad::failure("The picture is too large");
    const QImage image = reader.read();
    return image.isNull() ? EventLoad::failure(reader.errorString()) : EventLoad{.bmpImage = image};
}

} // namespace

void LoadIMG::loadPolicyFile(const QString& address) {
    const QUrl url(address);
    if (!url.host().isEmpty())
        PolicyFile::of(url).load(url);
}

void LoadIMG::initLoad(const QString& address) {
    const QUrl url = encoded(address);
    PolicyFile& policy = PolicyFile::of(url);
    if (policy.verdict() == PolicyFile::Verdict::NotAsked)
        policy.load(url.resolved(QUrl("/crossdomain.xml")));

    const auto proceed = [this, url] { fetch(url); };
    if (policy.verdict() == PolicyFile::Verdict::Pending)
        connect(&policy, &PolicyFile::decided, this, proceed, Qt::SingleShotConnection);
    else
        QMetaObject::invokeMethod(this, proceed, Qt::QueuedConnection);
}

void LoadIMG::fetch(const QUrl& url) {
    if (PolicyFile::of(url).verdict() == PolicyFile::Verdict::Closed) {
        emit loaded(EventLoad::failure("The server's policy file allows nobody"));
        return;
    }
    request.get(url, [this](const platform::HttpAnswer& answer) {
        emit loaded(answer.ok() ? decode(answer.body) : EventLoad::failure(answer.error));
    });
}

} // namespace orvane::libs
