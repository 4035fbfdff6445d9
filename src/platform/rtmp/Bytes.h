#pragma once

#include <QByteArray>

#include <cstdint>

namespace orvane::platform::rtmp {

/// Reads big-endian fields. A read past the end gives zeros and marks the reader as having run out, so a
/// parser may read a whole structure and check once.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : unread(bytes) {}

    QByteArrayView take(qsizetype count) {
        if (count > unread.size()) {
            overrun = true;
            unread = {};
            return {};
        }
        const QByteArrayView taken = unread.first(count);
        unread = unread.sliced(count);
        return taken;
    }

    std::uint64_t wide(int size) {
        std::uint64_t value = 0;
        for (const char byte : take(size))
            value = value << 8 | std::uint8_t(byte);
        return value;
    }

    std::uint32_t number(int size) { return std::uint32_t(wide(size)); }
    QByteArrayView rest() const { return unread; }
    bool ranOut() const { return overrun; }

private:
    QByteArrayView unread;
    bool overrun = false;
};

/// The lowest `size` bytes of `value`, most significant first.
inline QByteArray bigEndian(std::uint64_t value, int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        bytes[i] = char(value);
    return bytes;
}

} // namespace orvane::platform::rtmp
