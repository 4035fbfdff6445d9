/*
 * Feeds arbitrary bytes through the RTMP chunk reader and the parsers behind it, and compares
 * results that should agree. The bytes are read whole and in pieces, the messages are written and
 * read once more, and finally the raw input is tried as AMF0 values.
 */
#include "fuzz/Decoder.h"

#include "platform/rtmp/Amf0.h"
#include "platform/rtmp/Chunks.h"
#include "platform/video/VideoDecoder.h"

namespace orvane::fuzz {

using namespace platform::rtmp;

namespace {

std::vector<Message> readInPieces(QByteArrayView bytes, qsizetype pieceSize) {
    ChunkReader reader;
    std::vector<Message> messages;
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize) {
        reader.feed(bytes.sliced(at, std::min(pieceSize, bytes.size() - at)));
        // One piece may complete several messages or none, so the reader is drained before the
        // next piece.
        while (auto message = reader.next())
            messages.push_back(std::move(*message));
    }
    return messages;
}

void readValues(QByteArrayView bytes) {
    const auto values = amf0::decode(bytes);
    if (!values)
        return;
    const auto again = amf0::decode(amf0::encode(*values));
    // Only the number of values is compared, not their contents.
    if (!again || again->size() != values->size())
        qWarning("Values that were read cannot be written and read again");
}

// The parsed results are dropped: what counts is that parsing copes with any payload.
void readPayload(const Message& message) {
    switch (message.type) {
    case MessageType::Command:
    case MessageType::PrefixedCommand:
        if (const auto command = Command::from(message))
            command->statusCode();
        return readValues(message.payload);
    case MessageType::Video:
        platform::VideoPacket::from(message.payload);
        return;
    case MessageType::Aggregate:
        for (const Message& inner : splitAggregate(message).value_or(std::vector<Message>()))
            platform::VideoPacket::from(inner.payload);
        return;
    default:
        return;
    }
}

} // namespace

void decode(const QByteArray& bytes) {
    const std::vector<Message> messages = readInPieces(bytes, bytes.size());
    // A piece size from 1 to 16 that follows from the input, so a finding can be repeated: 100
    // bytes give 1 + 4 = 5.
    if (readInPieces(bytes, 1 + bytes.size() % 16) != messages)
        qWarning("The messages depend on how the bytes are split");

    // One writer for the whole sequence, as one reader takes it all in again below.
    ChunkWriter writer;
    QByteArray rewritten;
    for (const Message& message : messages) {
        readPayload(message);
        rewritten += writer.write(message);
    }
    if (readInPieces(rewritten, rewritten.size()) != messages)
        qWarning("Messages that were read cannot be written and read again");
    readValues(bytes);
}

} // namespace orvane::fuzz
