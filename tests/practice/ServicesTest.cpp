/*
 * Exercises the practice casino's video line, web services and stand-alone program as a client
 * would, through RTMP and HTTP. The video test advances a test clock by hand and lets settle()
 * carry the traffic, while the web tests wait until an answer arrives. fetch() gives back an empty
 * body for a failed request, which fetchJson() then reads as an empty object.
 */
#include "platform/net/HttpRequest.h"
#include "platform/rtmp/NetConnection.h"
#include "practice/Casino.h"
#include "support/Fixtures.h"

#include <QProcess>
#include <QTemporaryDir>

namespace orvane::practice {
namespace {

using namespace platform;

QByteArray fetch(const QString& url) {
    std::optional<HttpAnswer> answer;
    HttpRequest request(1 << 20);
    request.get(url, [&](const HttpAnswer& received) { answer = received; });
    EXPECT_TRUE(test::eventually([&] { return answer.has_value(); }));
    return answer && answer->ok() ? answer->body : QByteArray();
}

QJsonObject fetchJson(const QString& url) {
    return QJsonDocument::fromJson(fetch(url)).object();
}

using VideoLine = test::ClockTest;

TEST_F(VideoLine, StartsAtAKeyFrameAndRunsOnThroughTheLoopAndASecondPlay) {
    const Casino casino({.tables = 1});
    // Half a second past the key frame at 2000 ms, so the first play has to reach back to it.
    advance(2500ms);
    rtmp::NetConnection line;
    QStringList statuses;
    std::vector<rtmp::Message> packets;
    QObject::connect(&line, &rtmp::NetConnection::streamStatusChanged,
                     [&](std::uint32_t, const QString& code) { statuses << code; });
    QObject::connect(&line, &rtmp::NetConnection::videoReceived,
                     [&](const rtmp::Message& packet) { packets.push_back(packet); });
    line.open("rtmp://" + casino.host() + "/T2");
    test::settle();

    for (int plays = 0; plays < 2; ++plays) {
        line.send({.name = "play", .arguments = {"studio"}, .streamId = 1});
        test::settle();
        advance(1500ms);
    }

    EXPECT_EQ(statuses, QStringList(2, rtmp::status::playStart));
    // The clock is now at 2500 plus twice 1500, or 5500 ms. Frames run from 2000 to 5480 in steps
    // of 40, which makes 88, and the configuration comes once before them, as the second play does
    // not repeat it.
    ASSERT_EQ(packets.size(), 1 + (5500 - 2000) / 40 + 1u);
    EXPECT_EQ(packets[0].payload.first(2).toHex(), "1700") << "the decoder's configuration";
    EXPECT_EQ(packets[1].payload.first(2).toHex(), "1701") << "a key frame";
    for (std::size_t i = 1; i < packets.size(); ++i)
        EXPECT_EQ(packets[i].timestamp, 2000 + 40 * (i - 1));
}

TEST(WebServices, ServePortraitsTheTimeAndOneKickOut) {
    WebServices web;
    const QImage portrait = QImage::fromData(fetch(web.portraitUrl("6")), "PNG");
    ASSERT_FALSE(portrait.isNull());
    EXPECT_NE(portrait.pixel(portrait.rect().center()), portrait.pixel(0, 0));
    EXPECT_EQ(fetch(web.portraitUrl("7")), "");

    // Each English weekday name ends this way, so the check does not depend on the date.
    EXPECT_TRUE(
        fetchJson(web.timeUrl() + "?tz=Asia%2FHong_Kong")["dayofweekName"].toString().endsWith("day"));

    const QString check = web.accountUrl() + "Account/kickout?format=json";
    web.kickOut();
    // The first check uses up the kick-out, so the order of these two matters.
    EXPECT_EQ(fetchJson(check)["isKickout"], true);
    EXPECT_EQ(fetchJson(check)["isKickout"], false);
}

TEST(Program, WritesItsSettingsServesAndEndsCleanlyOnSigterm) {
    const QTemporaryDir folder;
    QFile file(folder.filePath("settings.json"));
    QProcess program;
    program.start(QCoreApplication::applicationDirPath() + "/orvane-practice",
                  {"--write-config", file.fileName()});
    ASSERT_TRUE(test::eventually([&] { return file.open(QIODevice::ReadOnly); }));

    const QString account = QJsonDocument::fromJson(file.readAll())["shell"]["API_LINK"].toString();
    EXPECT_EQ(fetchJson(account + "Account/logout?format=json")["rowsCount"], 1);

    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    // A process killed by an unhandled SIGTERM would count as a crash here, so NormalExit shows
    // that the program caught the signal and left by itself.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
} // namespace orvane::practice
