/*
 * Turns the uneven arrival of packets into an even release. Stream time is tied to the clock by an
 * offset: while it is unset, packets gather; once the buffer time is reached it is set, and a
 * timer releases packets as the playhead reaches them. Running dry unsets it, and gathering starts
 * again.
 */
#include "platform/video/PlayoutBuffer.h"

namespace orvane::platform {

namespace {

constexpr Millis usualFrame = 40ms;
constexpr Millis longestGap = 1s;
constexpr Millis toleratedSurplus = 500ms;
constexpr Millis patienceWhenEmpty = 100ms;
constexpr std::size_t maxPackets = 512;
constexpr qsizetype maxBytes = 16 << 20;

} // namespace

void PlayoutBuffer::push(VideoPacket packet, std::uint32_t timestamp) {
    // A configuration's timestamp means nothing; it only keeps its place in the order.
    if (packet.kind != VideoPacket::Kind::Configuration)
        newestTime = toStreamTime(timestamp);
    // Counted before the move below empties the packet.
    queuedBytes += packet.data.size();
    queue.push_back({std::move(packet), newestTime});
    // Past either limit the oldest packets leave early, but still in order and through the
    // decoder.
    while (queue.size() > maxPackets || queuedBytes > maxBytes)
        releaseFront(true);

    if (offset) {
        // With a buffer time of 100 ms, more than 600 ms waiting moves the playhead to 100 ms
        // behind the newest packet.
        if (length() > bufferTime + toleratedSurplus)
            seek(newestTime - bufferTime);
        releaseDue();
    } else if (length() >= bufferTime) {
        // Playing starts at the oldest waiting packet.
        seek(playhead());
        releaseDue();
        emit filled();
    }
}

Millis PlayoutBuffer::length() const {
    return std::max(newestTime - playhead(), 0ms);
}

/// Timestamps wrap, and jump when a stream is played afresh; stream time just runs on.
Millis PlayoutBuffer::toStreamTime(std::uint32_t timestamp) {
    // Unsigned subtraction survives the wrap: from 0xFFFFFFF0 to 0x10 is 32 ms. A step back
    // becomes huge and counts as one usual frame; the first timestamp gives a step of 0.
    const Millis step(timestamp - std::exchange(lastTimestamp, timestamp).value_or(timestamp));
    return newestTime + (step <= longestGap ? step : usualFrame);
}

Millis PlayoutBuffer::playhead() const {
    if (offset)
        return Clock::current().now() + *offset;
    return queue.empty() ? newestTime : queue.front().time;
}

void PlayoutBuffer::seek(Millis time) {
    offset = time - Clock::current().now();
}

void PlayoutBuffer::releaseDue() {
    const Millis now = playhead();
    while (!queue.empty() && queue.front().time <= now)
        releaseFront(queue.size() > 1 && queue[1].time <= now);

    if (!queue.empty())
        return timer.start(queue.front().time - now, [this] { releaseDue(); });
    timer.start(newestTime + patienceWhenEmpty - now, [this] {
        offset.reset();
        emit emptied();
    });
}

void PlayoutBuffer::releaseFront(bool skipped) {
    const VideoPacket packet = std::move(queue.front().packet);
    queue.pop_front();
    queuedBytes -= packet.data.size();
    emit packetDue(packet, skipped);
}

} // namespace orvane::platform
