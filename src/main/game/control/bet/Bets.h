#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace orvane::game::control {

/// A bet spot of a game. Its limit is the table maximum times its rate over its divisor.
struct Spot {
    /// The name of its button, its stack and its marker in the art.
    QString type;
    QString betCode;
    double divisor = 1;
    double rate = 1;

    double limit(double maxBet) const;
};

/// Says which spot a code of the server's win and lose records belongs to.
struct WinCode {
    QString type;
    QString betCode;
};

/// What Confirm sends: the spots with a pending amount, in the game's fixed order.
struct BetOrder {
    struct Stake {
        QString betCode;
        QString amount;
    };
    std::vector<Stake> stakes;

    QString codes() const;
    QString amounts() const;
    /// Whether every stake reaches `minimum`.
    bool checkMinBet(double minimum) const;
};

/// The amounts that the server has confirmed in a round.
struct BetAmtList {
    struct Record {
        /// A spot's type or, on Roulette, its bet code.
        QString spot;
        /// As the server wrote it.
        QString text;
        /// 0 for a text that is no amount.
        double amount = 0;
    };
    std::vector<Record> records;

    /// Nothing when the text is not a JSON list.
    static std::optional<BetAmtList> parse(const QString& json);

    /// The last record that names the spot, whatever the letter case, or null.
    const Record* find(const Spot& spot) const;
    double amountOn(const Spot& spot) const;
};

/// What one bet won, or lost when the amount is negative.
struct WinLose {
    QString betCode;
    double winAmt = 0;

    static std::vector<WinLose> parse(const QString& json);
};

bool sameName(const QString& one, const QString& other);
double roundToCents(double amount);

} // namespace orvane::game::control
