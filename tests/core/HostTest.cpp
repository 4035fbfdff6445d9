/*
 * Runs the app against a scripted server: a session reaches the lobby, Back closes its connection
 * and returns to the start button, and Start opens a second session at the preloader.
 */
#include "host/App.h"
#include "support/Fixtures.h"
#include "support/ScriptedServer.h"

namespace orvane::test {
namespace {

using Host = StageTest;

TEST_F(Host, LeavingTheLobbyEndsTheSessionAndStartBeginsAnother) {
    ScriptedServer server;
    const QJsonObject casino{{"server", server.host()}, {"lang", "E"}};
    const host::App app(stage, host::Settings::fromJson({{"casino", casino}}));
    ASSERT_TRUE(eventually([&] { return server.connectionCount() == 1; }));
    server.main().send("setSessionToken", {"S@P@U@Lan"});
    server.main().send("setConfigMobile", {"[]"});
    EXPECT_FALSE(isShown("btnStart"));

    tap("mainLobby/btnBack");
    shot("home");
    EXPECT_FALSE(isShown("mainCasino"));
    EXPECT_FALSE(server.main().isOpen());

    tap("btnStart");
    EXPECT_TRUE(isShown("mainCasino/preload"));
    // The count still includes the closed first connection, so 2 means one new session.
    EXPECT_EQ(server.connectionCount(), 2);
}

} // namespace
} // namespace orvane::test
