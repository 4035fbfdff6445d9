#pragma once

#include <QMap>
#include <QString>

namespace orvane::libs {

struct HexData {
    HexData() = delete;

    /// Appends one byte for every two characters of `hex`; a pair that is not hexadecimal gives 0.
    static QByteArray& writeBytes(QByteArray& buffer, const QString& hex);
};

/// The scrambling in which a host hands over the server's address. It hides nothing from a determined reader.
struct Crypt {
    Crypt() = delete;

    /// The punctuation marks that stand for digits in a scrambled text.
    using Substitutions = QMap<QChar, QChar>;
    static inline const Substitutions defaultSubstitutions{{'@', '1'}, {'#', '2'}, {'$', '3'}, {'%', '4'}};

    static QString decode(QString scrambled, const Substitutions& substitutions = defaultSubstitutions);

    /// The plainest text that `decode` turns into `text`. It has no punctuation, so it suits any
    /// substitutions.
    static QString encode(const QString& text);
};

} // namespace orvane::libs
