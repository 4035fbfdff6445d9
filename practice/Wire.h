#pragma once

#include "practice/Table.h"
#include "practice/rules/Roads.h"

#include <QVariantList>

#include <memory>

namespace orvane::practice {
using Tables = std::vector<std::unique_ptr<Table>>;
}

/// Every text that the game server sends or reads. Most have their fields at fixed positions, after a status
/// character.
namespace orvane::practice::wire {

inline const QString ok = "0";
inline const QString tokenInvalid = "3TokenInvalid";
inline const QString casinoId = "1";

/// Whether the app tests the message's status. Any other would take a failure for its data.
bool carriesStatus(const QString& message);

/// The keys and values that tell the app how the casino is set up.
struct MobileConfig {
    Millis cardDelay;
    Millis resultDelay;
    QString portraitTemplate;
    QString policyFile;
    /// Ids and addresses.
    QList<std::pair<QString, QString>> videoLines;
    QString streamName;
};
inline const QString dealerIdToken = "{$dealderID}";

// The main connection.
QString sessionToken(const QString& session, const QString& userId);
QString mobileConfig(const MobileConfig& config, const Tables& tables);
QString tableList(const Tables& tables);
QString dealerList(const Tables& tables);
QString dealerChange(const Table& table);
/// How the names of a game's road call and its answer end.
QString roadSuffix(const Game& game);
QString lobbyRoad(const Table& table);
QString betRangeList();
QString accountInfo(const QString& userId);
QString memberInfo(Money balance);
QString serverDate(const QDateTime& time);

// A table's connection.
QString betCall(const Game& game);
/// An order whose texts cannot be read has no stakes.
BetOrder betOrder(const QVariantList& arguments);
QString betAnswer(Verdict verdict);
QString tableStatus(const Table& table);
/// The roads as they would be if the next hand went to `side`, "1" or "2".
QString askedRoads(const Table& table, const QString& side);
QString confirmedAmounts(const Table& table);
QString pools(const Table& table);
QString insuranceOffer(const baccarat::Insurance& insurance);
QString gameResult(const Table& table);
QString memberResult(const Stakes& gains);
QString winLoseRecords(const Stakes& gains);
QString lastRedCoins(const Outcome& coins);
QString betRange(BetRange range);
QString recentBets(const QList<SettledBet>& bets, int page, int pageSize);

} // namespace orvane::practice::wire
