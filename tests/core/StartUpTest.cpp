/*
 * Follows the start of the casino from its start-up objects through login and session token to the
 * mobile configuration, and its removal at different stages. The steps form a chain: the token
 * triggers the request for the configuration, and the configuration leads to the lobby. Tests stop
 * the chain at the step they examine and then look at the shared bag, the spinner, the log and the
 * server's calls.
 */
#include "main/panel/Preloader.h"
#include "support/Log.h"
#include "support/ScriptedCasino.h"

namespace orvane::test {
namespace {

using namespace testing;
using StartUp = ScriptedCasino;

TEST_F(StartUp, LogsInAndAsksForTheConfigurationWithTheServersSession) {
    debugLines().clear();
    start();
    EXPECT_EQ(server.main().login(), (Call{"0",
                                           {"MEMBER", "lan", "secret", "0", "S0", "E", "0", "0", false,
                                            "localhost", "1", "localhost", "0.0.0.0", "HK", "3", "0"}}));
    EXPECT_TRUE(isShown("preload"));
    shot("spinner");

    server.main().send("setSessionToken", {"S1@P1@U1@Lan"});
    EXPECT_FALSE(isShown("preload"));
    // The request must carry S1 from the token and no longer the S0 of the login.
    EXPECT_THAT(server.main().calls(), ElementsAre(Call{"getConfigMobile", {"S1"}}));
    EXPECT_THAT((QStringList{bag().session, bag().sid, bag().alias}), ElementsAre("S1", "P1", "Lan"));
    EXPECT_THAT(debugLines(),
                ElementsAre("---> DEBUG:\thdlConnectionStatus\t\tNetConnection.Connect.Success"));
}

TEST_F(StartUp, LaterObjectsOverrideEarlierOnesExceptWithNull) {
    // Values are converted on the way in: the number 7 becomes text, and the limit 5.9 is cut to
    // 5. The null user id does not erase lan, while the later v replaces E.
    casino.initCasino({QJsonObject{{"lang", "E"}, {"userId", "lan"}, {"casino", 7}, {"tableLimit", 9}},
                       QJsonObject{{"lang", "v"}, {"userId", QJsonValue::Null}, {"tableLimit", "5.9"}}});
    settle();

    EXPECT_EQ(bag().userId, "lan");
    EXPECT_EQ(bag().casinoId, "7");
    EXPECT_EQ(bag().tableLimit, 5U);
    EXPECT_EQ(shown("lbPlay"), "Vào bàn");
}

TEST_F(StartUp, AppliesTheMobileConfiguration) {
    // The key in capitals still sets the card delay, and 2.5 seconds become 2500 ms. No result
    // delay is given, so it has to read as zero.
    mobileConfig = {
        {"CARDDELAY", 2.5}, {"filter", "BA@1"}, {"dealerUrl", "x/{$dealderID}"}, {"fmsVideo", "K1"}};
    logIn();

    EXPECT_EQ(bag().cardDelay, 2500ms);
    EXPECT_EQ(bag().resultDelay, 0ms);
    EXPECT_THAT((QStringList{bag().filter, bag().dealerUrl, bag().fmsVideo}),
                ElementsAre("BA@1", "x/{$dealderID}", "K1"));
}

TEST_F(StartUp, AMalformedConfigurationIsReportedAndLeadsNowhere) {
    start();
    server.main().send("setSessionToken", {"S1@P1@U1@Lan"});
    // Clears the lines of the login, so that the single line counted below belongs to the bad
    // configuration.
    debugLines().clear();
    server.main().send("setConfigMobile", {"[{"});

    EXPECT_EQ(debugLines().filter("hdlMobileConfig").size(), 1);
    EXPECT_EQ(bag().mainLobby, nullptr);
}

TEST_F(StartUp, ARefusedLoginLeavesTheSpinnerUp) {
    // Has to be set before the start, since the server decides while the connection is being made.
    server.admission = ScriptedServer::Admission::Reject;
    debugLines().clear();
    start();

    EXPECT_TRUE(isShown("preload"));
    EXPECT_EQ(debugLines().filter("NetConnection.Connect.Rejected").size(), 1);
}

TEST_F(StartUp, OneOpaqueBackgroundStaysBeneathEverything) {
    start();
    casino.setBackground(0x204060);
    bag().preload->initialize(false);

    EXPECT_THAT(casino.childItems(), ElementsAre(&item("shFill"), bag().preload));
    // Samples the far corner of a 1280 by 720 stage, which a background of the wrong size would
    // miss. The leading FF is full opacity.
    EXPECT_EQ(stage.grabWindow().pixel(1279, 719), 0xFF204060);
}

TEST_F(StartUp, RemovalClosesBothConnectionsAndStopsAllTimers) {
    logIn();
    link().initConnectID("7");
    // Without an open table connection the check after the removal would prove nothing.
    ASSERT_TRUE(server.table().isOpen());

    casino.setParentItem(nullptr);
    EXPECT_FALSE(server.main().isOpen());
    EXPECT_FALSE(server.table().isOpen());
    EXPECT_EQ(clock.pendingTimers(), 0U);
}

TEST_F(StartUp, RemovalBeforeTheLanguageHasLoadedConnectsNowhere) {
    casino.initCasino({QJsonObject{{"rtmp", libs::Crypt::encode(server.host())}}});
    // Removed right after the start, with no time given for the language to load, so the pending
    // load must not go on to connect.
    casino.setParentItem(nullptr);
    EXPECT_EQ(server.connectionCount(), 0);
}

} // namespace
} // namespace orvane::test
