#pragma once

#include "support/CasinoFixture.h"
#include "support/ScriptedServer.h"

namespace orvane::test {

struct ListedTable {
    int id;
    QString gameType;
    QString name = "Table";
};

/// The server's answer to a request for the table list.
QString tableListText(const QList<ListedTable>& tables);

/// The casino module against a scripted server.
class ScriptedCasino : public CasinoFixture {
protected:
    /// What the server's login answer states.
    static inline const QString session = "S1";
    static inline const QString parentSid = "P1";
    static inline const QString userId = "U1";
    static inline const QString alias = "Lan";

    /// Starts the module with `startUp`, as far as the open main connection.
    void start() { startAgainst(server.host()); }
    /// Starts the module, and answers its login and its request for `mobileConfig`. The lobby follows.
    void logIn();
    /// Gives the lobby its tables, and the one bet range 10 to 1000.
    void drawLobby(const QList<ListedTable>& tables);
    /// Logs in and joins `table` as the lobby would. Its screen is then shown as "tableScreen".
    void joinTable(const ListedTable& table, const QString& minBet = "10", const QString& maxBet = "1000");

    ScriptedServer server;

    /// A test may change this before it starts the module.
    QJsonObject mobileConfig{{"filter", "BA@1,BI@2,DT@3,RO@4,SD@5,HC@6,TL@7"}};
};

} // namespace orvane::test
