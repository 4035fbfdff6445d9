/*
 * Unpacks aggregates into single messages and converts commands to and from their AMF0 payload,
 * which is a flat list of name, transaction, object and then the arguments.
 */
#include "platform/rtmp/Message.h"

#include "platform/rtmp/Amf0.h"
#include "platform/rtmp/Bytes.h"

namespace orvane::platform::rtmp {

std::optional<std::vector<Message>> splitAggregate(const Message& aggregate) {
    std::vector<Message> messages;
    std::optional<std::uint32_t> firstStamp;
    for (ByteReader in(aggregate.payload); !in.rest().isEmpty();) {
        const auto type = MessageType(in.number(1));
        const std::uint32_t size = in.number(3);
        // The low 24 bits come first and the top byte after them: 00 00 10 and then 01 make
        // 0x01000010.
        std::uint32_t stamp = in.number(3);
        stamp |= in.number(1) << 24;
        in.take(3); // The stream id; the aggregate's own holds.
        const QByteArrayView payload = in.take(size);
        in.take(4); // The size again, for reading backwards.
        if (in.ranOut())
            return {};
        // Inner stamps count only relative to the first one. In an aggregate at 5000, stamps of
        // 200 and 240 become 5000 and 5040.
        firstStamp = firstStamp.value_or(stamp);
        messages.push_back(
            {type, aggregate.streamId, aggregate.timestamp + stamp - *firstStamp, payload.toByteArray()});
    }
    return messages;
}

std::optional<Command> Command::from(const Message& message) {
    ByteReader in(message.payload);
    if (message.type == MessageType::PrefixedCommand)
        in.take(1);
    const auto values = amf0::decode(in.rest());
    if (!values)
        return {};
    // A list that is too short is not an error: missing values become an empty name, transaction
    // 0, an invalid object and no arguments.
    return Command{values->value(0).toString(), values->value(1).toDouble(), values->value(2), values->mid(3),
                   message.streamId};
}

Command Command::status(std::uint32_t streamId, const QString& code) {
    const QVariantMap information{{"level", "status"}, {"code", code}};
    return {.name = "onStatus", .arguments = {information}, .streamId = streamId};
}

Message Command::toMessage() const {
    return {MessageType::Command, streamId, 0,
            amf0::encode(QVariantList{name, transaction, object} + arguments)};
}

QString Command::statusCode() const {
    return arguments.value(0).toMap().value("code").toString();
}

} // namespace orvane::platform::rtmp
