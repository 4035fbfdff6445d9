/*
 * Converts lists of QVariant to AMF0, the value format of RTMP commands, and back. Each value is a
 * marker byte followed by its data. `encodeValue` chooses the marker by the variant's type and
 * goes down into lists and maps; Decoder chooses the type by the marker and goes down in the same
 * way. Decoding is all or nothing: an unknown marker, too much nesting, too many values or missing
 * bytes give nullopt.
 */
#include "platform/rtmp/Amf0.h"

#include "platform/rtmp/Bytes.h"

#include <bit>

namespace orvane::platform::rtmp::amf0 {

namespace {

enum Marker : char {
    Number = 0,
    Boolean = 1,
    String = 2,
    Object = 3,
    Null = 5,
    Undefined = 6,
    Reference = 7,
    EcmaArray = 8,
    ObjectEnd = 9,
    StrictArray = 10,
    Date = 11,
    LongString = 12,
    Unsupported = 13,
    XmlDocument = 15,
    TypedObject = 16,
};

// Bounds the recursion through `value`, `object` and `array`, and so the stack that input can use
// up.
constexpr int maxDepth = 32;
// Counted over the whole input, nested values included.
constexpr int maxValues = 1 << 16;
// The largest length that fits in two bytes; longer texts need the marker with a length of four.
constexpr qsizetype maxShortString = 0xFFFF;

// The length counts UTF-8 bytes, not characters: é with a two-byte length becomes 00 02 C3 A9.
QByteArray sized(const QByteArray& text, int lengthSize) {
    return bigEndian(text.size(), lengthSize) + text;
}

QByteArray encodeValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return {1, Null};
    case QMetaType::Bool:
        return char(Boolean) + bigEndian(value.toBool(), 1);
    case QMetaType::QString: {
        const QByteArray text = value.toString().toUtf8();
        return text.size() > maxShortString ? char(LongString) + sized(text, 4)
                                            : char(String) + sized(text, 2);
    }
    case QMetaType::QVariantList:
        // The count takes the place of an end marker: a list holding just true becomes 0A 00 00 00
        // 01 01 01.
        return char(StrictArray) + bigEndian(value.toList().size(), 4) + encode(value.toList());
    case QMetaType::QVariantMap: {
        const QVariantMap members = value.toMap();
        QByteArray bytes(1, Object);
        for (auto member = members.begin(); member != members.end(); ++member)
            bytes += sized(member.key().toUtf8(), 2) + encodeValue(member.value());
        // An empty key followed by the end marker closes the object, so an empty map becomes 03 00
        // 00 09.
        return bytes + sized({}, 2) + char(ObjectEnd);
    }
    default:
        // Integers end up here too, since AMF0 has only doubles: 1 becomes 00 3F F0 and six zero
        // bytes. Whole numbers beyond 2^53 may lose their last digits, and a type that has no
        // conversion to a number is sent as 0.
        return char(Number) + bigEndian(std::bit_cast<std::uint64_t>(value.toDouble()), 8);
    }
}

class Decoder {
public:
    explicit Decoder(QByteArrayView bytes) : in(bytes) {}

    std::optional<QVariantList> all() {
        QVariantList values;
        while (ok() && !in.rest().isEmpty())
            values.append(value(0));
        return ok() ? std::optional(values) : std::nullopt;
    }

private:
    // Single reads are not checked. The loops and the end of `all` ask here instead, so a value
    // built from missing bytes is thrown away with the rest.
    bool ok() const { return !malformed && !in.ranOut(); }

    QVariant fail() {
        malformed = true;
        return {};
    }

    QString text(int lengthSize) { return QString::fromUtf8(in.take(in.number(lengthSize))); }
    double real() { return std::bit_cast<double>(in.wide(8)); }

    QVariant value(int depth) {
        // Top-level values have depth 0, so a value at depth 32 is still read and one at 33 fails.
        if (depth > maxDepth || ++valueCount > maxValues)
            return fail();
        switch (in.number(1)) {
        case Number:
            return real();
        case Boolean:
            return in.number(1) != 0;
        case String:
            return text(2);
        case LongString:
        case XmlDocument:
            return text(4);
        case Object:
            return object(depth);
        case EcmaArray:
            in.take(4); // A count that peers do not keep to; the end marker decides.
            return object(depth);
        case TypedObject:
            // The class name is read only to get past it; the object becomes a plain map.
            text(2);
            return object(depth);
        case StrictArray:
            return array(depth);
        case Date: {
            const double milliseconds = real();
            // Skips the time zone, which leaves a date as a plain number of milliseconds.
            in.take(2);
            return milliseconds;
        }
        case Reference:
            in.take(2); // Following references would let a peer nest without bound.
            return {};
        case Null:
        case Undefined:
        case Unsupported:
            return {};
        default:
            return fail();
        }
    }

    QVariant object(int depth) {
        QVariantMap members;
        while (ok()) {
            const QString key = text(2);
            // An empty key ends the object only with the end marker right behind it; otherwise it
            // is the name of a member.
            if (key.isEmpty() && in.rest().startsWith(char(ObjectEnd))) {
                in.take(1);
                break;
            }
            // If a key occurs twice, the later value replaces the earlier. The map sorts by key,
            // so the order of the members is lost.
            members.insert(key, value(depth + 1));
        }
        return members;
    }

    QVariant array(int depth) {
        QVariantList elements;
        // The count comes from the input and may be far too large, so no memory is reserved for
        // it, and the loop ends once the bytes run out.
        for (std::uint32_t left = in.number(4); left > 0 && ok(); --left)
            elements.append(value(depth + 1));
        return elements;
    }

    ByteReader in;
    int valueCount = 0;
    bool malformed = false;
};

} // namespace

QByteArray encode(const QVariantList& values) {
    QByteArray bytes;
    for (const QVariant& value : values)
        bytes += encodeValue(value);
    return bytes;
}

std::optional<QVariantList> decode(QByteArrayView bytes) {
    return Decoder(bytes).all();
}

} // namespace orvane::platform::rtmp::amf0
