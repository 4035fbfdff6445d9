/*
 * Brings a test to a table, by taps through the practice lobby or by a direct join at the scripted
 * server, and turns balances and recorded calls into text to compare.
 */
#include "support/Tables.h"

#include <QJsonDocument>
#include <QLocale>

namespace orvane::test {

void PracticeTable::join(GameType type) {
    if (!isShown("btnPlay")) {
        start();
        listenToSounds();
    }
    const QString tile = "table" + QString::number(table(type).id);
    const QStringList codes{"BA", "BI", "DT", "RO", "SD", "HC"};
    // The type's number is the index, so the codes must keep the order of GameType.
    tap("filter" + codes.at(int(type)));
    tap(tile + "/btnPlay");
    tap(tile + "/row0");
}

QString PracticeTable::houseBalance() {
    // The balance is in hundredths: 123450 becomes "1,234.50".
    return QLocale(QLocale::English).toString(double(house().balance()) / 100, 'f', 2);
}

void ScriptedTable::join(const QString& gameType, const QString& minBet, const QString& maxBet) {
    joinTable({tableId, gameType}, minBet, maxBet);
    listenToSounds();
    server.main().takeCalls();
    server.table().takeCalls();
}

void ScriptedTable::confirmAmounts(const QJsonObject& amounts) {
    send("setPlaceBetAmt", {QString::fromUtf8(QJsonDocument(amounts).toJson(QJsonDocument::Compact))});
}

QStringList ScriptedTable::orders() {
    QStringList found;
    for (const Call& call : server.table().calls()) {
        // Arguments 4 and 5 hold the codes and the amounts, as in "BaTie 125".
        if (call.name.startsWith("placeBet", Qt::CaseInsensitive))
            found.append(call.arguments.value(4).toString() + ' ' + call.arguments.value(5).toString());
    }
    return found;
}

} // namespace orvane::test
