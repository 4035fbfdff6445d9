#pragma once

#include <QStringList>

#include <optional>

namespace orvane::game::roulette {

/// What there is to say about a winning number. Each lookup takes the server's result text, which reads
/// as the number, and finds nothing for a value above 36.
struct RoMapResult {
    /// The zero has a colour and no other property.
    struct Entry {
        unsigned id = 0;
        QString color;
        /// Odd or even.
        QString type;
        /// The half, the dozen and the row of the board.
        QString group;
        QString col;
        QString row;
    };

    static std::optional<Entry> getResult(const QString& result);
    /// The layout ids of the number's cell and of the outside bets that it wins.
    static QStringList getHighLighResult(const QString& result);
    /// The name of the file that speaks the number.
    static std::optional<QString> getSoundResult(const QString& result);
};

} // namespace orvane::game::roulette
