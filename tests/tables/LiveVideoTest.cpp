/*
 * Tests the table's video in two ways. The VideoLines tests run on the test's clock against an
 * RTMP server inside the test, which logs each connection and play and can withhold the start or
 * send pictures on a chosen message stream. They cover when the player connects, plays again,
 * retries and changes lines. The LiveVideo test runs the video panel alone against real streaming
 * servers, and judges by the colour on the screen.
 */
#include "platform/display/Bitmap.h"
#include "practice/VideoService.h"
#include "support/StreamingServer.h"
#include "support/Tables.h"

namespace orvane::test {
namespace {

using game::control::VideoPanel;
using platform::rtmp::MessageType;
using platform::rtmp::ServerConnection;
using testing::ElementsAre;

/// The message stream on which a server sends the pictures of the stream that a client plays.
enum class PicturesOn { None, PlayedStream, StreamZero, OtherStream };

/// A table whose two video lines lead to a server that notes each connection and each play.
class VideoLines : public ScriptedTable {
protected:
    VideoLines() {
        lines.listen();
        QObject::connect(&lines, &platform::rtmp::Server::connectRequested, [this](ServerConnection& viewer) {
            log << "connect " + viewer.application();
            latest = &viewer;
            viewer.accept();
            // Without a context object this connection ends with the viewer, so the reference to
            // it stays good.
            QObject::connect(&viewer, &ServerConnection::playRequested,
                             [&](std::uint32_t id, const QString& name) {
                                 log << "play " + name;
                                 // With `starts` off the play is logged but never answered, as by
                                 // a server that has no such stream.
                                 if (starts)
                                     viewer.sendStatus(id, platform::rtmp::status::playStart);
                                 sendPictures(viewer, id);
                             });
        });
        // Entries are parted by "@", and each has an id between "x" and "#" and then its address.
        // The first, K1, is in use at the start. Which line was taken shows in the log as
        // application "one" or "two".
        mobileConfig.insert("fmsVideo", QString("xK1#%1/one@xC11#%1/two").arg(lines.host()));
        // The stream's name is found under the table's id and the game code in lower case: table 7
        // and "BA" give "7ba".
        mobileConfig.insert("7ba", "cam7");
    }

    // Empties the log, so that each look at it covers only what came since the last.
    QStringList takeLog() { return std::exchange(log, {}); }

    /// The studio clip's first second, all at once.
    void sendPictures(ServerConnection& viewer, std::uint32_t playedStream) const {
        if (picturesOn == PicturesOn::None)
            return;
        const std::uint32_t stream = picturesOn == PicturesOn::PlayedStream ? playedStream
                                     : picturesOn == PicturesOn::StreamZero ? 0
                                                                            : playedStream + 1;
        const auto& clip = practice::StudioClip::get();
        // The decoder's configuration has to come before the first frame. The 25 frames are
        // stamped 40 ms apart, from 0 to 960.
        viewer.send({MessageType::Video, stream, 0, clip.configuration});
        for (int frame = 0; frame < 25; ++frame)
            viewer.send({MessageType::Video, stream, std::uint32_t(frame * 40), clip.frame(frame)});
    }

    bool spinnerIsUp() { return isShown("baVideo/spinner"); }
    const QImage& picture() { return dynamic_cast<platform::Bitmap&>(item("baVideo/surface")).image(); }

    QStringList log;
    bool starts = true;
    PicturesOn picturesOn = PicturesOn::None;
    // The newest connection, through which a test can cut the line. It changes with every
    // reconnect.
    ServerConnection* latest = nullptr;
    // Declared last and so destroyed first, while the log that its handlers write to still exists.
    platform::rtmp::Server lines;
};

TEST_F(VideoLines, TheStreamIsPlayedAfreshEveryThirtySecondsAndAtEachWindow) {
    join("BA");
    advance(60s);
    // One play at the start, one after 30 s and one after 60 s, all on the same connection.
    EXPECT_THAT(takeLog(), ElementsAre("connect one", "play cam7", "play cam7", "play cam7"));
    startBetting();
    // Too short for the next timed refresh, so the connection and the play come from the new
    // window, which connects afresh.
    advance(29s);
    EXPECT_THAT(takeLog(), ElementsAre("connect one", "play cam7"));
}

TEST_F(VideoLines, ALossIsRetriedOnceAndSoIsARefreshThatDoesNotStart) {
    join("BA");
    takeLog();
    starts = false;
    latest->close();
    // The retry comes exactly 5 s after the loss: nothing up to 4999 ms, then the connection with
    // the next one.
    advance(4999ms);
    EXPECT_TRUE(log.isEmpty());
    advance(1ms);
    // By now `latest` is the retry's connection. It is lost before the stream started, and no
    // further attempt may follow.
    latest->close();
    advance(1min);
    EXPECT_THAT(takeLog(), ElementsAre("connect one", "play cam7"));

    tap("btnRefresh");
    advance(1min);
    // One connection is the refresh itself, the other its single retry, as the server still starts
    // nothing.
    EXPECT_EQ(takeLog().count("connect one"), 2);
}

TEST_F(VideoLines, ThePickerChangesTheLineAndClosesByItself) {
    join("BA");
    takeLog();
    tap("btnSetup");
    EXPECT_EQ(textOf("btnHit/lbName"), "HK Telecom");
    tap("btnHit");
    advance(5s);
    EXPECT_FALSE(isShown("C11"));

    // The list has closed after 5 s, so it must be opened again before C11 can be tapped.
    tap("btnHit");
    tap("C11");
    EXPECT_EQ(textOf("btnHit/lbName"), "GuangDong 1");
    EXPECT_THAT(takeLog(), ElementsAre("connect two", "play cam7"));
}

TEST_F(VideoLines, EveryLineOfALongListStandsOnTheScreen) {
    const QStringList ids{"K1", "C11", "C12", "C20", "C15", "C16", "C18"};
    QStringList entries;
    // The id serves as the application too, so the log tells which of the seven lines was taken.
    for (const QString& id : ids)
        entries << QString("x%1#%2/%1").arg(id, lines.host());
    mobileConfig.insert("fmsVideo", entries.join('@'));
    join("BA");
    takeLog();
    tap("btnSetup");
    tap("btnHit");
    shot("long-line-list");

    const QRectF screen({}, platform::Stage::designSize);
    for (const QString& id : ids) {
        const QQuickItem& row = item(id);
        // The whole row has to lie on the stage, not just its corner.
        EXPECT_TRUE(screen.contains(stage.root().mapRectFromItem(&row, row.boundingRect())))
            << id.toStdString();
    }
    // The first line stands 48 above the button, so the list opens upwards from there.
    EXPECT_EQ(stage.root().mapFromItem(&item("K1"), {}) - stage.root().mapFromItem(&item("btnHit"), {}),
              QPointF(0, -48));
    tap("C18");
    EXPECT_THAT(takeLog(), ElementsAre("connect C18", "play cam7"));
}

class VideoPictures : public VideoLines, public testing::WithParamInterface<PicturesOn> {};

INSTANTIATE_TEST_SUITE_P(, VideoPictures, testing::Values(PicturesOn::PlayedStream, PicturesOn::StreamZero),
                         [](const auto& on) {
                             return on.param == PicturesOn::PlayedStream ? "OnThePlayedStream"
                                                                         : "OnStreamZero";
                         });

// Some servers send them on message stream 0, but a connection of ours plays only one stream.
TEST_P(VideoPictures, ShowAndPutTheSpinnerAway) {
    // Set before the join, because the pictures are sent in answer to the play that the join
    // brings about.
    picturesOn = GetParam();
    join("BA");
    advance(1s);
    EXPECT_FALSE(spinnerIsUp());
    // The studio clip is 880 by 495. The picture is polled for rather than expected at once.
    EXPECT_TRUE(eventually([&] { return picture().size() == QSize(880, 495); }));
}

TEST_F(VideoLines, PicturesOnAStreamThatWasNotPlayedAreIgnored) {
    // Pictures arrive one message stream beside the played one. The spinner has to stay, as
    // nothing that was asked for has come.
    picturesOn = PicturesOn::OtherStream;
    join("BA");
    advance(1s);
    EXPECT_TRUE(spinnerIsUp());
    EXPECT_TRUE(picture().isNull());
}

TEST_F(VideoLines, WithoutAStreamNameNothingConnects) {
    // Neither the join nor a new window may open a connection when there is no name to play.
    mobileConfig.remove("7ba");
    join("BA");
    startBetting();
    advance(10s);
    EXPECT_TRUE(log.isEmpty());
}

// Servers of others, on the real clock, since the other end is.
class LiveVideo : public testing::TestWithParam<StreamingServer::Kind> {};

INSTANTIATE_TEST_SUITE_P(, LiveVideo,
                         testing::Values(StreamingServer::Kind::Nginx,
                                         StreamingServer::Kind::NodeMediaServer),
                         [](const auto& kind) {
                             return kind.param == StreamingServer::Kind::Nginx ? "Nginx" : "NodeMediaServer";
                         });

TEST_P(LiveVideo, PlaysThroughAChangeOfSizeAndARestart) {
    // Stands before the stage and so outlives it and the panel on it.
    const platform::SystemClock clock;
    platform::Stage stage;
    stage.show();
    StreamingServer server(GetParam());
    server.publish("cam", "red", "320x180");

    auto& video = stage.root().add<VideoPanel>();
    Millis delay{};
    QObject::connect(&video, &VideoPanel::eVideoDelay, [&](Millis reported) { delay = reported; });
    video.initVideo(880, 495);
    video.setVideoName("cam");
    // Takes an entry of the same form as in "fmsVideo", with the address of the server under test.
    video.setVideoChannel({}, "xK1#" + server.address());
    const auto comesToShow = [&](QColor wanted) {
        return eventually(
            [&] {
                // The point lies near the lower right corner of the 880 by 495 panel. A picture of
                // 320 by 180 gets there only when it is scaled up.
                const QColor seen = stage.grabWindow().pixelColor(800, 450);
                // Lossy coding and the conversion from YUV shift colours a little, so each channel
                // may be off by up to 7.
                return std::max({std::abs(seen.red() - wanted.red()), std::abs(seen.green() - wanted.green()),
                                 std::abs(seen.blue() - wanted.blue())}) < 8;
            },
            1min);
    };

    ASSERT_TRUE(comesToShow(Qt::red));
    EXPECT_GT(delay, 0ms);
    // publish() ends the first ffmpeg before it starts the next, so the stream breaks off and
    // returns under the same name with another size and shape.
    server.publish("cam", "blue", "640x480");
    ASSERT_TRUE(comesToShow(Qt::blue));

    // The server returns on the same port, but the viewer's connection is gone. The panel has to
    // connect again by itself, as nothing here tells it to.
    server.stop();
    server.start();
    server.publish("cam", "yellow", "1280x720");
    ASSERT_TRUE(comesToShow(Qt::yellow));
}

} // namespace
} // namespace orvane::test
