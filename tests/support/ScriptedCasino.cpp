#include "support/ScriptedCasino.h"

#include <QJsonDocument>

namespace orvane::test {

QString tableListText(const QList<ListedTable>& tables) {
    QStringList entries;
    for (const auto& [id, gameType, name] : tables)
        entries.append(QString("1@Casino@%1@%2@1@%3").arg(id, 3, 10, QChar('0')).arg(name, gameType));
    return "0##" + entries.join('$');
}

ScriptedCasino::~ScriptedCasino() {
    platform::Clip::discard(&casino);
    settle();
}

void ScriptedCasino::start() {
    casino.setBackground(0x070B14);
    casino.initCasino({QJsonObject{{"rtmp", libs::Crypt::encode(server.host())}}, startUp});
    settle();
}

void ScriptedCasino::logIn() {
    start();
    server.main().send("setSessionToken", {QStringList{session, parentSid, userId, alias}.join('@')});
    server.main().takeCalls();

    QJsonArray list;
    for (const QString& key : mobileConfig.keys())
        list.append(QJsonObject{{"key", key}, {"data", mobileConfig.value(key)}});
    server.main().send("setConfigMobile", {QString::fromUtf8(QJsonDocument(list).toJson())});
}

QString ScriptedCasino::shown(const QString& key) {
    const QString text = bag().hash.lookupString(key);
    // A key without an entry comes back exactly as it was spelt, in either case.
    if (bag().hash.lookupString(key.toUpper()) != bag().hash.lookupString(key.toLower()))
        throw std::runtime_error("Not in the language file: " + key.toStdString());
    return text;
}

} // namespace orvane::test
