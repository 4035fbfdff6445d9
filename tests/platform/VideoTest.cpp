#include "platform/rtmp/Message.h"
#include "platform/video/PlayoutBuffer.h"
#include "support/Fixtures.h"

#include <QFile>

namespace orvane::platform {
namespace {

using testing::ElementsAre;

class Playout : public test::ClockTest {
protected:
    Playout() {
        buffer.bufferTime = 500ms;
        QObject::connect(&buffer, &PlayoutBuffer::filled, [this] { events << "full"; });
        QObject::connect(&buffer, &PlayoutBuffer::emptied, [this] { events << "empty"; });
        QObject::connect(&buffer, &PlayoutBuffer::packetDue, [this](const VideoPacket&, bool skipped) {
            ++released;
            if (!skipped)
                shownAt.push_back(clock.now());
        });
    }

    /// Frames of 40 ms, one arriving each `interval`.
    void arrive(int frames, Millis interval) {
        for (; frames > 0; --frames, timestamp += 40) {
            buffer.push({VideoPacket::Kind::Frame, "x"}, timestamp);
            advance(interval);
        }
    }

    PlayoutBuffer buffer;
    std::uint32_t timestamp = 0xFFFFFF00; // It wraps within the first second.
    QStringList events;
    std::vector<Millis> shownAt;
    int released = 0;
};

TEST_F(Playout, BurstsLeaveAtThePaceOfTheirTimestamps) {
    for (int burst = 0; burst < 20; ++burst) {
        arrive(5, 0ms);
        advance(200ms);
    }
    EXPECT_THAT(events, ElementsAre("full"));
    ASSERT_GT(shownAt.size(), 80U);
    for (std::size_t i = 1; i < shownAt.size(); ++i)
        ASSERT_EQ(shownAt[i] - shownAt[i - 1], 40ms);
}

TEST_F(Playout, TheDelayDoesNotGrowAfterAStallAJumpOrFromAFastSource) {
    arrive(50, 40ms);
    EXPECT_EQ(buffer.length(), 480ms);
    advance(10s);
    EXPECT_EQ(buffer.length(), 0ms);
    arrive(250, 0ms);
    EXPECT_LE(buffer.length(), 1s);
    EXPECT_THAT(events, ElementsAre("full", "empty", "full"));

    timestamp = 5'000'000;
    arrive(2000, 38ms);
    EXPECT_LE(buffer.length(), 1s);
    advance(2s);
    EXPECT_EQ(released, 2300) << "the decoder needs every packet, also those that are not shown";
}

TEST_F(Playout, PacketsThatNeverFillTheBufferDoNotPileUp) {
    for (int i = 0; i < 2000; ++i)
        buffer.push({VideoPacket::Kind::Frame, "x"}, 0);
    EXPECT_GT(released, 1400);
}

std::vector<VideoPacket> studioClip() {
    constexpr int fileHeaderSize = 13;
    QFile file(ORVANE_SOURCE_DIR "/practice/art/studio.flv");
    file.open(QFile::ReadOnly);
    const auto tags = rtmp::splitAggregate({.payload = file.readAll().sliced(fileHeaderSize)});
    std::vector<VideoPacket> packets;
    for (const rtmp::Message& tag : tags.value()) {
        if (const auto packet = VideoPacket::from(tag.payload);
            packet && tag.type == rtmp::MessageType::Video)
            packets.push_back(*packet);
    }
    return packets;
}

TEST(VideoDecoder, ADamagedFrameIsReportedAndTheNextKeyFrameHealsThePicture) {
    const std::vector<VideoPacket> clip = studioClip();
    VideoDecoder decoder;
    QList<QImage> pictures;
    int errors = 0;
    QObject::connect(&decoder, &VideoDecoder::pictureReady, [&](const QImage& image) { pictures << image; });
    QObject::connect(&decoder, &VideoDecoder::failed, [&] { ++errors; });

    decoder.decode(clip[0], {});
    decoder.decode(clip[1], {321, 181});
    ASSERT_TRUE(test::eventually([&] { return pictures.size() == 1; }));
    decoder.decode({VideoPacket::Kind::Frame, QByteArray(500, '\x7F')}, {321, 181});
    decoder.decode(clip[1], {321, 181});
    ASSERT_TRUE(test::eventually([&] { return pictures.size() == 2; }));

    EXPECT_EQ(errors, 1);
    EXPECT_EQ(pictures[0].size(), QSize(321, 181));
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

} // namespace
} // namespace orvane::platform
