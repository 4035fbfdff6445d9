#pragma once

#include "main/MainCasino.h"
#include "support/Fixtures.h"
#include "support/ScriptedServer.h"

#include <QJsonObject>

namespace orvane::test {

struct ListedTable {
    int id;
    QString gameType;
    QString name = "Table";
};

/// The server's answer to a request for the table list.
QString tableListText(const QList<ListedTable>& tables);

/// The casino module with the real language file, against a scripted server.
class ScriptedCasino : public StageTest {
protected:
    /// What the server's login answer states.
    static inline const QString session = "S1";
    static inline const QString parentSid = "P1";
    static inline const QString userId = "U1";
    static inline const QString alias = "Lan";

    ~ScriptedCasino() override;

    /// Starts the module with `startUp`, as far as the open main connection.
    void start();
    /// Starts the module, and answers its login and its request for `mobileConfig`. The lobby follows.
    void logIn();

    /// The text of `key` in the session's language. The test ends if the language file has none.
    QString shown(const QString& key);
    manage::ManageResource& bag() { return casino.resource(); }
    fms::FMSConnection& link() { return *bag().fmsConnection; }

    ScriptedServer server;
    MainCasino& casino = stage.root().place<MainCasino>("mainCasino", {});

    /// A test may change these before it starts the module.
    QJsonObject startUp{{"userId", "lan"}, {"pwd", "secret"}, {"session", "S0"},
                        {"casino", "1"},   {"lang", "E"},     {"gameFilter", "ALL"}};
    QJsonObject mobileConfig{{"filter", "BA@1,BI@2,DT@3,RO@4,SD@5,HC@6,TL@7"}};
};

} // namespace orvane::test
