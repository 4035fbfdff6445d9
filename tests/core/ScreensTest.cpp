/*
 * Walks through the screens from login to lobby, table and back, and checks which ones hang
 * beneath the casino and in what order. That order is also the stacking: background first, spinner
 * last, the present screen between them. Pointers in the shared bag must agree with it, and the
 * calls and connections seen by the server show what a change of screen sets off.
 */
#include "main/lobby/MainLobby.h"
#include "main/panel/Preloader.h"
#include "support/Log.h"
#include "support/ScriptedCasino.h"

namespace orvane::test {
namespace {

using namespace testing;
using Screens = ScriptedCasino;

TEST_F(Screens, TheSpinnerCoversTheLobbyUntilItIsDrawn) {
    logIn();
    EXPECT_THAT(casino.childItems(), ElementsAre(&item("shFill"), bag().mainLobby, &item("preload")));

    drawLobby({{7, "BA"}});
    EXPECT_FALSE(isShown("preload"));
}

TEST_F(Screens, RepeatedAnswersMakeNoSecondLobby) {
    logIn();
    const auto children = casino.childItems();
    // Drops the calls of the login itself, so that the list below holds reactions to the repeated
    // messages alone.
    server.main().takeCalls();
    server.main().send("setSessionToken", {"S2@P@U@Lan"});
    server.main().send("setConfigMobile", {"[]"});

    // Compares pointers, so a lobby that was deleted and built anew would fail although it looks
    // the same.
    EXPECT_EQ(casino.childItems(), children);
    EXPECT_TRUE(isShown("preload"));
    EXPECT_THAT(server.main().calls(), IsEmpty());
}

TEST_F(Screens, AGameWithoutAScreenLeadsBackToTheLobby) {
    joinTable({13, "TL"});

    EXPECT_THAT(casino.childItems(), ElementsAre(_, &item("mainLobby"), _));
    EXPECT_THAT(server.main().callNames(), ElementsAre("getTableListByAccount"));
    // The one connection is the login's: for a game without a screen none is opened to a table.
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(Screens, ATableLiesBetweenTheBackgroundAndTheSpinnerAndItsConnectionOutlastsIt) {
    joinTable({7, "BA"}, "20", "2000");
    EXPECT_THAT(casino.childItems(), ElementsAre(&item("shFill"), &item("tableScreen"), bag().preload));
    EXPECT_THAT((QStringList{bag().gameId, bag().gameType, bag().minBet, bag().maxBet}),
                ElementsAre("7", "BA", "20", "2000"));
    EXPECT_EQ(bag().mainLobby, nullptr);
    EXPECT_NE(bag().mainBacarat, nullptr);

    server.main().takeCalls();
    tap("btnBack");

    EXPECT_EQ(bag().mainBacarat, nullptr);
    EXPECT_THAT(casino.childItems(), ElementsAre(&item("shFill"), bag().mainLobby, bag().preload));
    EXPECT_THAT(server.main().callNames(), Contains("getTableListByAccount"));
    // Going back deletes the screen but not the table's connection, and the lobby opens no third
    // one.
    EXPECT_TRUE(server.table().isOpen());
    EXPECT_EQ(server.connectionCount(), 2);
}

TEST_F(Screens, TheHostHearsOfTheExitWhileTheLobbyIsStillThere) {
    logIn();
    QStringList heard;
    QObject::connect(&stage.root(), &platform::Clip::eventDispatched, &casino,
                     [&](const platform::DisplayEvent& event) {
                         // Looks at the lobby at the moment of the event, because the order cannot
                         // be seen once the tap has returned.
                         heard.append(isShown("mainLobby") ? event.type : "too late");
                     });
    tap("mainLobby/btnBack");

    EXPECT_THAT(heard, ElementsAre("CLOSE_GAME"));
    EXPECT_FALSE(isShown("mainLobby"));
    debugLines().clear();
    server.main().close();
    // After the exit a closing connection must no longer reach the handlers that write to the log.
    EXPECT_THAT(debugLines(), IsEmpty());
}

} // namespace
} // namespace orvane::test
