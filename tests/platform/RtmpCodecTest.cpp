#include "platform/rtmp/Amf0.h"
#include "platform/rtmp/Chunks.h"
#include "support/Fixtures.h"

namespace orvane::platform::rtmp {
namespace {

using enum MessageType;

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

std::vector<Message> readAll(ChunkReader& reader, const QList<QByteArray>& pieces) {
    std::vector<Message> messages;
    for (const QByteArray& piece : pieces) {
        reader.feed(piece);
        while (const auto message = reader.next())
            messages.push_back(*message);
    }
    return messages;
}

TEST(ChunkReader, ReadsWhatPeersSendHoweverItIsSplit) {
    const QByteArray bytes =
        hex("02 000000 000004 01 00000000 00000002") +             // Chunks of two bytes from here on.
        hex("04 000064 000003 09 01000000") + "ab" +               // Two chunk streams interleave,
        hex("00 06 000005 000001 08 01000000") + "s" +             // one with a two-byte id.
        hex("C4") + "c" +                                          //
        hex("84 000028") + "de" + hex("C4") + "f" +                // A delta,
        hex("C4") + "gh" + hex("C4") + "i" +                       // which a bare header adds again.
        hex("44 000001 000000 09") +                               // An empty message.
        hex("01 0001 FFFFFF 000005 09 01000000 01000000") + "jk" + // An extended timestamp,
        hex("C1 0001 01000000") + "lm" +                           // repeated
        hex("C1 0001") + "n" +                                     // or not,
        hex("41 0001 FFFFFF 000001 09 01000001") + "o" +           // and as a delta.
        hex("05 000000 000004 09 01000000") + "xx" +               // A message that is aborted.
        hex("02 000000 000004 02 00000000 0000 C2 0005") + hex("05 000007 000001 09 01000000") + "p";
    const std::vector<Message> expected{
        {SetChunkSize, 0, 0, hex("00000002")},
        {Audio, 1, 5, "s"},
        {Video, 1, 100, "abc"},
        {Video, 1, 140, "def"},
        {Video, 1, 180, "ghi"},
        {Video, 1, 181, ""},
        {Video, 1, 0x1000000, "jklmn"},
        {Video, 1, 0x2000001, "o"},
        {Abort, 0, 0, hex("00000005")},
        {Video, 1, 7, "p"},
    };

    for (qsizetype split = 0; split <= bytes.size(); ++split) {
        ChunkReader reader;
        ASSERT_EQ(readAll(reader, {bytes.first(split), bytes.sliced(split)}), expected)
            << "split at " << split;
    }
    QList<QByteArray> single;
    for (const char byte : bytes)
        single.append(QByteArray(1, byte));
    ChunkReader reader;
    EXPECT_EQ(readAll(reader, single), expected);
}

TEST(ChunkReader, FailsOnWhatBreaksTheProtocol) {
    const QByteArray begun = hex("04 000000 000100 09 01000000") + QByteArray(128, 'x');
    QByteArray hoard = hex("02 000000 000004 01 00000000 00F00000");
    for (const char* id : {"03", "04", "05"})
        hoard += hex(id) + hex("000000 FFFFFF 09 01000000") + QByteArray(0xF00000, 'x');

    const std::pair<const char*, QByteArray> cases[] = {
        {"a chunk size of zero", hex("02 000000 000004 01 00000000 00000000")},
        {"a length that changes mid-message", begun + hex("44 000000 000010 09")},
        {"a header that refers to none before", hex("C7 00")},
        {"more unfinished messages than may be held", hoard},
    };
    for (const auto& [name, bytes] : cases) {
        ChunkReader reader;
        readAll(reader, {bytes});
        EXPECT_TRUE(reader.hasFailed()) << name;
    }
}

TEST(ChunkWriter, IsUnderstoodAcrossAChangeOfChunkSize) {
    const std::vector<Message> messages{{Video, 1, 0xFFFFFF, QByteArray(300, 'a')},
                                        {SetChunkSize, 0, 0, hex("00000007")},
                                        {MessageType::Command, 0, 5, QByteArray(21, 'b')}};
    ChunkWriter writer;
    QList<QByteArray> bytes;
    for (const Message& message : messages)
        bytes.append(writer.write(message));
    ChunkReader reader;
    EXPECT_EQ(readAll(reader, bytes), messages);
}

TEST(Amf0, WritesAndReadsEachType) {
    const QVariantList values{1.5, true, "é", QVariant(), QVariantMap{{"k", QVariantList{false}}}};
    const QByteArray bytes =
        hex("00 3FF8000000000000  01 01  02 0002 C3A9  05  03 0001 6B 0A 00000001 0100 000009");
    EXPECT_EQ(amf0::encode(values), bytes);
    EXPECT_EQ(amf0::decode(bytes), values);

    const QVariantList longText{QString(70'000, 'x')};
    EXPECT_EQ(amf0::decode(amf0::encode(longText)), longText);
    const QVariantList ecmaArray{QVariantMap{{"k", true}}};
    EXPECT_EQ(amf0::decode(hex("08 00000009 0001 6B 0101 000009")), ecmaArray);
}

TEST(Amf0, RefusesWhatIsCutShortOrUnbounded) {
    for (const QByteArray& bytes :
         {hex("00 3FF8"), hex("0C FFFFFFFF 41"), hex("0A FFFFFFFF 05"), hex("03 0001 6B 05"), hex("42"),
          hex("0A 00000001").repeated(100'000), QByteArray(100'000, 5)})
        EXPECT_FALSE(amf0::decode(bytes)) << bytes.left(8).toHex().toStdString();
}

TEST(RtmpMessage, AggregatesAndPrefixedCommandsAreUnpacked) {
    const QByteArray tags =
        hex("09 000001 000010 00 000000 61 0000000C  09 000001 000038 00 000000 62 0000000C");
    const std::vector<Message> inner{{Video, 1, 1000, "a"}, {Video, 1, 1040, "b"}};
    EXPECT_EQ(splitAggregate({Aggregate, 1, 1000, tags}), inner);
    EXPECT_FALSE(splitAggregate({Aggregate, 1, 1000, tags.chopped(5)}));

    const auto command =
        Command::from({PrefixedCommand, 0, 0, '\0' + amf0::encode({"startBet", 0, QVariant(), 7})});
    ASSERT_TRUE(command);
    EXPECT_EQ(command->name, "startBet");
    EXPECT_EQ(command->arguments, QVariantList{7.0});
}

} // namespace
} // namespace orvane::platform::rtmp
