/*
 * Cuts RTMP messages into chunks and puts them back together. `feed` appends raw bytes, and `next`
 * parses chunks until one completes a message, keeping for each chunk stream its last header and
 * the bytes gathered so far, since later chunks leave out header fields that have not changed. A
 * chunk that is not yet whole consumes nothing and is parsed again from its start after the next
 * `feed`. Both directions change their chunk size only once the message announcing it has passed
 * whole.
 */
#include "platform/rtmp/Chunks.h"

#include "platform/rtmp/Bytes.h"

#include <QtEndian>

namespace orvane::platform::rtmp {

namespace {

// The values are the top two bits of a chunk's first byte. The order matters: from TimeOnly on,
// length and type come from the stream's previous header.
enum Format : std::uint32_t { Full, SameStream, TimeOnly, Continued };

constexpr std::uint32_t extendedMark = 0xFFFFFF;
constexpr std::uint32_t chunkSizeMask = 0x7FFFFFFF;
constexpr qsizetype maxPartialBytes = 32 << 20;

// Ids from 2 to 63 fit in the first byte; 0 there means one more byte and 1 means two, low byte
// first. With 1 and then the bytes 2 and 1, the id is 64 + 2 + 256 = 322.
std::uint32_t readChunkStreamId(ByteReader& in, std::uint32_t firstByte) {
    constexpr std::uint32_t firstLongId = 64;
    const std::uint32_t id = firstByte & 0x3F;
    if (id > 1)
        return id;
    const std::uint32_t low = in.number(1);
    return firstLongId + low + (id == 1 ? in.number(1) << 8 : 0);
}

std::uint32_t chunkStreamFor(const Message& message) {
    if (message.type <= MessageType::PeerBandwidth)
        return 2;
    return message.streamId == 0 ? 3 : 4;
}

} // namespace

void ChunkReader::feed(QByteArrayView bytes) {
    if (failed)
        return;
    buffer.remove(0, std::exchange(consumed, 0));
    buffer.append(bytes);
}

std::optional<Message> ChunkReader::next() {
    std::optional<Message> completed;
    while (!failed && !completed && readChunk(completed)) {
    }
    // Obeyed before another chunk is parsed, because a new size decides where that chunk ends. A
    // size of 0 fails the reader, and the message is withheld.
    if (completed)
        obey(*completed);
    return failed ? std::nullopt : completed;
}

/// Takes one chunk, or nothing at all while it is not whole.
bool ChunkReader::readChunk(std::optional<Message>& completed) {
    ByteReader in(QByteArrayView(buffer).sliced(consumed));
    const std::uint32_t firstByte = in.number(1);
    const std::uint32_t format = firstByte >> 6;
    const std::uint32_t id = readChunkStreamId(in, firstByte);
    if (in.ranOut())
        return false;
    if (format >= TimeOnly && !streams.contains(id)) {
        failed = true;
        return false;
    }

    ChunkStream& stream = streams[id];
    const std::optional<Header> header = readHeader(in, format, stream);
    if (!header)
        return false;
    const QByteArrayView data =
        in.take(std::min<qsizetype>(chunkSize, header->length - stream.partial.size()));
    if (in.ranOut())
        return false;

    consumed = buffer.size() - in.rest().size();
    stream.header = *header;
    stream.partial.append(data);
    partialBytes += data.size();
    failed = partialBytes > maxPartialBytes;
    if (stream.partial.size() == header->length) {
        partialBytes -= header->length;
        completed = {header->type, header->streamId, header->timestamp, std::exchange(stream.partial, {})};
    }
    return true;
}

std::optional<ChunkReader::Header> ChunkReader::readHeader(ByteReader& in, std::uint32_t format,
                                                           const ChunkStream& stream) {
    Header header = stream.header;
    if (format != Continued) {
        header.delta = in.number(3);
        header.extended = header.delta == extendedMark;
        if (format != TimeOnly) {
            header.length = in.number(3);
            header.type = MessageType(in.number(1));
        }
        if (format == Full)
            header.streamId = qbswap(in.number(4));
        if (header.extended)
            header.delta = in.number(4);
    } else if (header.extended) {
        // Most peers repeat the extended timestamp here and some do not, so it is recognised by its value.
        const QByteArray stamp = bigEndian(header.delta, 4);
        // Compared with as many bytes as have arrived: if they match but are fewer than four,
        // `take` runs out and the chunk waits for more.
        if (stamp.startsWith(in.rest().first(std::min(in.rest().size(), stamp.size()))))
            in.take(4);
    }
    if (in.ranOut())
        return {};

    // Only the first chunk of a message moves the time. A Full chunk's stamp is absolute but is
    // also kept as the delta, so after one at 1000 a Continued chunk that starts a new message
    // gets 2000.
    if (stream.partial.isEmpty()) {
        header.timestamp = header.delta + (format == Full ? 0 : header.timestamp);
    } else if (header.length != stream.header.length || header.type != stream.header.type) {
        // Length and type may not change midway, as `readChunk` subtracts the bytes already
        // gathered from this length.
        failed = true;
        return {};
    }
    return header;
}

void ChunkReader::obey(const Message& message) {
    const std::uint32_t value = ByteReader(message.payload).number(4);
    if (message.type == MessageType::SetChunkSize) {
        chunkSize = value & chunkSizeMask;
        failed = failed || chunkSize == 0;
    } else if (message.type == MessageType::Abort && streams.contains(value)) {
        partialBytes -= std::exchange(streams[value].partial, {}).size();
    }
}

QByteArray ChunkWriter::write(const Message& message) {
    const std::uint32_t id = chunkStreamFor(message);
    const QByteArray extended = message.timestamp >= extendedMark ? bigEndian(message.timestamp, 4) : "";
    QByteArray bytes = bigEndian(id, 1) + bigEndian(std::min(message.timestamp, extendedMark), 3) +
                       bigEndian(message.payload.size(), 3) + char(message.type) +
                       bigEndian(qbswap(message.streamId), 4) + extended;
    for (qsizetype at = 0; at < message.payload.size(); at += chunkSize) {
        if (at > 0)
            bytes += bigEndian(Continued << 6 | id, 1) + extended;
        bytes += message.payload.mid(at, chunkSize);
    }
    // At least 1, or the loop above would not advance on the next message.
    if (message.type == MessageType::SetChunkSize)
        chunkSize = std::max(ByteReader(message.payload).number(4) & chunkSizeMask, 1U);
    return bytes;
}

} // namespace orvane::platform::rtmp
