#pragma once

#include "platform/rtmp/Message.h"

#include <unordered_map>

namespace orvane::platform::rtmp {

class ByteReader;

inline constexpr std::uint32_t defaultChunkSize = 128;

/// Turns the bytes after the handshake into messages, however they are split. It obeys chunk-size and
/// abort messages itself, and holds no more memory than the bytes it was given, up to a bound.
class ChunkReader {
public:
    void feed(QByteArrayView bytes);

    /// The next whole message; nothing when more bytes are needed or the reader has failed.
    std::optional<Message> next();

    /// The bytes broke the protocol. There is no way back into step.
    bool hasFailed() const { return failed; }

private:
    struct Header {
        MessageType type{};
        std::uint32_t streamId = 0;
        std::uint32_t length = 0;
        std::uint32_t timestamp = 0;
        std::uint32_t delta = 0;
        bool extended = false;
    };
    struct ChunkStream {
        Header header;
        QByteArray partial;
    };

    bool readChunk(std::optional<Message>& completed);
    std::optional<Header> readHeader(ByteReader& in, std::uint32_t format, const ChunkStream& stream);
    void obey(const Message& message);

    QByteArray buffer;
    qsizetype consumed = 0;
    qsizetype partialBytes = 0;
    std::uint32_t chunkSize = defaultChunkSize;
    std::unordered_map<std::uint32_t, ChunkStream> streams;
    bool failed = false;
};

/// Turns messages into chunks. It follows the chunk-size messages that pass through it.
class ChunkWriter {
public:
    QByteArray write(const Message& message);

private:
    std::uint32_t chunkSize = defaultChunkSize;
};

} // namespace orvane::platform::rtmp
