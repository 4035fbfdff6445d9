/*
 * Answers HTTP requests by comparing the path with a fixed set, and hands out the URLs that lead
 * to those paths. Both sides use the same path constants and portraitPath(), so a changed path
 * stays in step. The state that lasts between requests is the pending kick-out and the portraits
 * drawn so far.
 */
#include "practice/WebServices.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimeZone>
#include <QUrlQuery>

namespace orvane::practice {

namespace {

const QString policyPath = "/crossdomain.xml";
const QString accountPath = "/api/";
const QString timePath = "/time";

QString portraitPath(const QString& dealer) {
    return "/dealers/" + dealer + ".png";
}

HttpReply json(const QJsonObject& object) {
    return {QJsonDocument(object).toJson(QJsonDocument::Compact), "application/json"};
}

// An unknown zone gets status 400. The day's name comes from the C locale, so it is English
// whatever the host is set to.
HttpReply timeIn(const QTimeZone& zone) {
    if (!zone.isValid())
        return {.status = 400};
    const QDateTime now = QDateTime::currentDateTimeUtc().toTimeZone(zone);
    return json({{"dayofweekName", QLocale::c().dayName(now.date().dayOfWeek())},
                 {"hours", now.time().hour()},
                 {"minutes", now.time().minute()}});
}

QByteArray drawPortrait(int dealer) {
    QSvgRenderer drawing(QString(":/practice/art/dealer%1.svg").arg(dealer));
    // Twice its size, to stay sharp in a large window.
    QImage image(2 * drawing.defaultSize(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so wherever the drawing is transparent they would show
    // through.
    image.fill(Qt::black);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

} // namespace

// The server is the last member: the flag and the portraits that reply() uses exist before it
// starts, and are destroyed after it.
WebServices::WebServices() : server([this](const HttpCall& call) { return reply(call); }) {}

QString WebServices::portraitUrl(const QString& dealer) const {
    return server.url(portraitPath(dealer));
}

QString WebServices::policyUrl() const {
    return server.url(policyPath);
}

QString WebServices::accountUrl() const {
    return server.url(accountPath);
}

QString WebServices::timeUrl() const {
    return server.url(timePath);
}

HttpReply WebServices::reply(const HttpCall& call) {
    const QString path = call.path();
    if (path == policyPath)
        return {R"(<cross-domain-policy><allow-access-from domain="*"/></cross-domain-policy>)", "text/xml"};
    // Reading the flag clears it, so one kick-out is reported to one check, and the next check
    // hears false again.
    if (path == accountPath + "Account/kickout")
        return json({{"isKickout", std::exchange(kickOutPending, false)}, {"maintainTime", ""}});
    if (path == accountPath + "Account/logout")
        return json({{"rowsCount", 1}});
    // The zone arrives percent-encoded and must be decoded in full: Asia%2FTokyo has to become
    // Asia/Tokyo to be found.
    if (path == timePath)
        return timeIn(QTimeZone(QUrlQuery(call.target).queryItemValue("tz", QUrl::FullyDecoded).toUtf8()));
    return portrait(path);
}

// Compares the path with each portrait's own instead of parsing a number out of it, so nothing but
// dealers 1 to portraitCount can match or enter the cache. A portrait is drawn at its first
// request and kept as PNG bytes.
HttpReply WebServices::portrait(const QString& path) {
    for (int dealer = 1; dealer <= portraitCount; ++dealer) {
        if (path != portraitPath(QString::number(dealer)))
            continue;
        if (!portraits.contains(path))
            portraits[path] = drawPortrait(dealer);
        return {portraits[path], "image/png"};
    }
    return {.status = 404};
}

} // namespace orvane::practice
