#pragma once

#include "main/MainCasino.h"
#include "support/Fixtures.h"

#include <QJsonObject>

namespace orvane::test {

/// The casino module on the stage, with the real language file. A derived fixture supplies the server.
class CasinoFixture : public StageTest {
protected:
    ~CasinoFixture() override;

    /// Starts the module with `startUp`, and lets the server at `host` say what it has to.
    void startAgainst(const QString& host);

    /// The text of `key` in the session's language. The test ends if the language file has none.
    QString shown(const QString& key);
    manage::ManageResource& bag() { return casino.resource(); }
    fms::FMSConnection& link() { return *bag().fmsConnection; }

    MainCasino& casino = stage.root().place<MainCasino>("mainCasino", {});

    /// A test may change this before it starts the module.
    QJsonObject startUp{{"userId", "lan"}, {"pwd", "secret"}, {"session", "S0"},
                        {"casino", "1"},   {"lang", "E"},     {"gameFilter", "ALL"}};
};

} // namespace orvane::test
