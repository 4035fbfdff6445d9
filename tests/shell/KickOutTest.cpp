/*
 * Runs the whole app against a practice casino and checks how a visit is cut short, by maintenance
 * or by a login elsewhere. Both paths end in an alert over the closed casino, and its button leads
 * back to a usable home screen.
 */
#include "core/StringManager.h"
#include "core/VarManager.h"
#include "host/App.h"
#include "practice/Casino.h"
#include "support/Fixtures.h"

namespace orvane::test {
namespace {

using core::StringManager;

/// The whole app against the practice casino.
class KickOut : public StageTest {
protected:
    [[nodiscard]] bool comesUp(const QString& path) {
        return eventually([&] { return isShown(path); });
    }

    practice::Casino house{{.video = false}};
    host::Settings settings = host::Settings::fromJson(house.settings());
    // Empty at first so that a test can change the settings before the start. Declared last, it is
    // destroyed first, while the casino it talks to still exists.
    std::optional<host::App> app;
};

TEST_F(KickOut, MaintenanceEndsTheVisitWithAnAlertInThePlayersLanguage) {
    // Gives the same maintenance answer to every request, so it can stand in for both services
    // below.
    const practice::HttpServer services([](const practice::HttpCall&) {
        return practice::HttpReply{
            R"({"maintainTime": "2|1:00 AM|3:00 AM", "dayofweekName": "Monday", "hours": 2, "minutes": 0})"};
    });
    settings.shell = {{"API_LINK", services.url()}, {"TIME_SERVICE", services.url()}};

    const std::pair<QString, QString> messages[] = {
        {"T", "เซิร์ฟเวอร์อยู่ระหว่างการปรับปรุง ขออภัยในความไม่สะดวก!"},
        {"G", "服务器正在维护，给您带来不便，敬请谅解！"},
    };
    for (const auto& [letter, message] : messages) {
        settings.casino["lang"] = letter;
        // Ends the app of the previous language before the next one is built.
        app.emplace(stage, settings);
        ASSERT_TRUE(comesUp("alert"));
        EXPECT_EQ(textOf("alert/tfMsg"), message);
        shot("alert-" + StringManager::currentLang);

        // A tap on the start button must not get past the open alert.
        tap("btnStart");
        EXPECT_FALSE(isShown("mainCasino"));
        tap("alert/btnOk");
        EXPECT_FALSE(core::VarManager::alert);
        EXPECT_EQ(textOf("home/lbStart"), StringManager::liveCasino);
        shot("home-" + StringManager::currentLang);
    }
}

TEST_F(KickOut, InABettingWindowEndsAtTheAlertWithBothConnectionsClosed) {
    app.emplace(stage, settings);
    ASSERT_TRUE(comesUp("table1/btnPlay"));
    settle();
    tap("table1/btnPlay");
    tap("table1/row0");
    ASSERT_TRUE(comesUp("btnConfirm"));
    ASSERT_EQ(house.connectionCount(), 2);

    house.kickOut();
    advance(10s);
    ASSERT_TRUE(comesUp("alert"));
    settle();
    // The window is still open, so the alert did not wait for the round to end.
    EXPECT_EQ(house.table(practice::GameType::Baccarat).phase(), practice::Phase::Betting);
    EXPECT_EQ(textOf("alert/tfMsg"), "You have just logged in from another location");
    EXPECT_FALSE(isShown("mainCasino"));
    EXPECT_EQ(house.connectionCount(), 0);
    // One timer per practice table may remain; a higher count means that the closed casino left
    // one of its own running.
    EXPECT_EQ(clock.pendingTimers(), house.tables().size()) << "Only the practice tables still run";

    tap("alert/btnOk");
    tap("btnStart");
    EXPECT_TRUE(comesUp("mainLobby/btnPlay"));
}

} // namespace
} // namespace orvane::test
