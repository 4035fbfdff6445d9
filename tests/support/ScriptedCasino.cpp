/*
 * Plays the server's part of a login, the lobby and a table join, in the order in which the module
 * expects the messages.
 */
#include "support/ScriptedCasino.h"

#include "main/lobby/MainLobby.h"

#include <QJsonDocument>

namespace orvane::test {

QString tableListText(const QList<ListedTable>& tables) {
    QStringList entries;
    // Table 7 of type "ba" becomes "1@Casino@007@Table@1@ba"; entries are joined by "$".
    for (const auto& [id, gameType, name] : tables)
        entries.append(QString("1@Casino@%1@%2@1@%3").arg(id, 3, 10, QChar('0')).arg(name, gameType));
    return "0##" + entries.join('$');
}

void ScriptedCasino::logIn() {
    start();
    server.main().send("setSessionToken", {QStringList{session, parentSid, userId, alias}.join('@')});
    // Drops the calls made so far, so that a test sees only what follows the login answer.
    server.main().takeCalls();

    QJsonArray list;
    // The configuration travels as a list of key and data pairs, not as one object.
    for (const QString& key : mobileConfig.keys())
        list.append(QJsonObject{{"key", key}, {"data", mobileConfig.value(key)}});
    server.main().send("setConfigMobile", {QString::fromUtf8(QJsonDocument(list).toJson())});
}

void ScriptedCasino::drawLobby(const QList<ListedTable>& tables) {
    server.main().send("setTableListByAccount", {tableListText(tables)});
    server.main().send("setMinMaxBetRange",
                       {R"({"MinMaxBets":[{"GameTypeId":"ba","MinBet":10,"MaxBet":1000}]})"});
}

void ScriptedCasino::joinTable(const ListedTable& table, const QString& minBet, const QString& maxBet) {
    logIn();
    drawLobby({table});
    server.main().takeCalls();
    // Emits the lobby's own signal instead of tapping, so joining doesn't depend on how the lobby
    // is drawn.
    emit bag().mainLobby->eJoinGame(QString::number(table.id), table.gameType, minBet, maxBet);
    settle();
}

} // namespace orvane::test
