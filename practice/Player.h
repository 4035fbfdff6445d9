#pragma once

#include "practice/rules/Game.h"

#include <QDateTime>

namespace orvane::practice {

/// A line of the recent-bet report.
struct SettledBet {
    int number = 0;
    QDateTime time;
    QString table;
    int shoe = 0;
    int deal = 0;
    QString spot;
    QString result;
    Money stake = 0;
    Money won = 0;
};

/// The casino's only account. Whoever logs in plays with it.
class Player {
public:
    explicit Player(Money balance);

    Money balance() const { return funds; }
    /// Takes `stake` from the balance, if it is there.
    [[nodiscard]] bool pay(Money stake);
    /// Credits what is left of the stake and what it won, and gives the bet its number.
    void settle(SettledBet bet);
    /// Newest first.
    const QList<SettledBet>& recentBets() const { return bets; }

    const QString& session() const { return token; }
    /// Makes the session that was handed out so far worthless.
    void renewSession();

private:
    Money funds;
    QList<SettledBet> bets;
    int lastBetNumber = 0;
    QString token;
};

} // namespace orvane::practice
