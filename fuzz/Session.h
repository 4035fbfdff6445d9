#pragma once

#include "fuzz/Script.h"
#include "support/ScriptedCasino.h"

namespace orvane::fuzz {

/// The casino module between a server and a player who both follow a script. A step that cannot be taken,
/// such as a tap on what is not shown, is skipped.
class Session : private test::ScriptedCasino {
public:
    Session();

    /// Logs in, joins a table unless `target` is the lobby, follows the script, and removes the module.
    void play(const QString& target, const Script& script);

private:
    void TestBody() override {}

    void prepare(const Step& step);
    QString keptOnLoopback(const QString& key, QString data) const;
    void join(const QString& gameType);

    void take(const Step& step);
    void send(test::ScriptedClient& client, const Step& step);
    void sendOnVideoLine(std::uint32_t streamId, const Step& step);
    void wait(Millis span);
    void press(const QString& what);

    QString minBet = "10";
    QString maxBet = "1000";
    platform::rtmp::Server videoServer;
    QPointer<platform::rtmp::ServerConnection> videoLine;
};

} // namespace orvane::fuzz
