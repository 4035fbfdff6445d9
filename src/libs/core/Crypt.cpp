#include "libs/core/Crypt.h"

#include "libs/core/Numbers.h"

namespace orvane::libs {

namespace {

/// A length of two digits stands at each end of the payload.
constexpr qsizetype lengthDigits = 2;

QString reversed(QString text) {
    std::ranges::reverse(text);
    return text;
}

/// The payload is: the head's length, the head, filler, the tail, the filler's length.
QString hexOf(const QString& payload) {
    const qsizetype headLength = toUInt(payload.left(lengthDigits));
    const qsizetype fillerLength = toUInt(payload.right(lengthDigits));
    const QString head = payload.left(lengthDigits + headLength);
    QString tail = slice(QString(payload).remove(head), fillerLength);
    tail.chop(lengthDigits);
    return slice(head, lengthDigits) + tail;
}

} // namespace

QByteArray& HexData::writeBytes(QByteArray& buffer, const QString& hex) {
    for (qsizetype at = 0; at < hex.size(); at += 2)
        buffer.append(char(hex.mid(at, 2).toUInt(nullptr, 16)));
    return buffer;
}

QString Crypt::decode(QString scrambled, const Substitutions& substitutions) {
    for (QChar& character : scrambled)
        character = substitutions.value(character, character);
    const QString payload = QString::fromUtf8(QByteArray::fromBase64(reversed(scrambled).toUtf8()));
    QByteArray bytes;
    return QString::fromUtf8(HexData::writeBytes(bytes, hexOf(payload))).section('!', 0, 0);
}

QString Crypt::encode(const QString& text) {
    // Lengths that are no numbers count as 0 and, unlike "00", cannot turn up among the hex digits.
    const QByteArray payload = "xx" + text.toUtf8().toHex() + "yy";
    return reversed(payload.toBase64(QByteArray::OmitTrailingEquals));
}

} // namespace orvane::libs
