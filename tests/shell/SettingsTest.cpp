/*
 * Feeds deployment settings to GameManager::configure and checks the addresses and build values
 * that come out. Everything is held in static members, so a value left by an earlier case could
 * pass for a new one unless it is cleared.
 */
#include "core/GameManager.h"
#include "support/Fixtures.h"

namespace orvane::test {
namespace {

using core::GameManager;

// Text that is not valid JSON gives an empty object instead of an error, so a slip in it shows up
// only in the checks that follow.
QJsonObject json(const char* text) {
    return QJsonDocument::fromJson(text).object();
}

TEST(ShellSettings, TheBuildDecidesTheVersionAddressAndTheCreditMerchant) {
    const struct {
        const char *build, *websiteId;
        const char *projectInAddress, *versionId, *creditMerchant;
    } cases[] = {
        {"Jade", "77", "77", "", ""},    {"Jade", "", "1001", "1001", "JD1"},
        {"jade", "", "", "", ""},        {"", "", "", "", ""},
        {"Ruby", "77", "77", "", "OWN"}, {"Ruby", "", "1002", "1002", "OWN"},
        {"Opal", "77", "9000", "", ""},
    };
    // VERSION_ID appears once as a string and once as a number, and both forms must be read.
    QJsonObject deployment = json(R"({
        "VERSION_SERVICE": "http://versions.test",
        "BUILD_TABLE": [{"IPA_NAME": "Jade", "VERSION_ID": "1001", "MERCHANTCREDIT": "JD1"},
                        {"IPA_NAME": "Ruby", "VERSION_ID": 1002, "MERCHANTCREDIT": "RB1"}],
        "CREDIT_BUILD": {"IPA_NAME": "Ruby", "MERCHANTCREDIT": "OWN"},
        "VERSION_BUILD": {"IPA_NAME": "Opal", "VERSION_ID": "9000"}})");

    // Jade with website 77 uses 77 and skips the table, while without one it takes 1001 and JD1
    // from its row. Ruby gets OWN from CREDIT_BUILD either way, in place of RB1. For Opal, the
    // 9000 of VERSION_BUILD beats the website. Names must match in case, so jade finds nothing.
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.build << '/' << each.websiteId);
        deployment["IPA_NAME"] = each.build;
        deployment["WEBSITEID"] = each.websiteId;
        GameManager::VERSION_ID = GameManager::MERCHANTCREDIT = "";
        GameManager::configure(deployment);
        const GameManager manager;

        EXPECT_EQ(
            GameManager::VERSION_SERVICE,
            QString("http://versions.test/Mobile/GetLatestVesion?casinoId=1&projectid=%1&countryCode=vn")
                .arg(each.projectInAddress));
        EXPECT_EQ(GameManager::VERSION_ID, each.versionId);
        EXPECT_EQ(GameManager::MERCHANTCREDIT, each.creditMerchant);
    }
}

TEST(ShellSettings, AServiceGetsItsFixedPathOnlyWhereItIsDeployed) {
    GameManager::configure(json(R"({
        "API_LINK": "http://a.test/api", "API_TEST_LINK": "http://t.test", "DOWNLOAD_LINK_IOS": "http://d.test/",
        "CHAT_LINK": "https://c.test/window", "CHAT_WIDGET_ID": "w&1", "CHAT_ORIGIN": "site.test"})"));

    // A missing slash is added here, while the download address below already ends in one and must
    // not get a second.
    EXPECT_EQ(GameManager::API_LINK, "http://a.test/api/");
    EXPECT_EQ(GameManager::API_TEST_LINK, "http://t.test:5555/service-lobby-public/");
    EXPECT_EQ(GameManager::DOWNLOAD_LINK_IOS, "http://d.test/mobile/mobile-install.html?mc=");
    // The & in the widget id has to be escaped, or it would begin a new parameter.
    EXPECT_EQ(GameManager::CHAT_LINK, "https://c.test/window?widgetId=w%261&userId=&displayName=&authToken="
                                      "&roomId=&chatId=&origin=site.test");
    // A service that is not configured stays empty instead of becoming a bare path.
    EXPECT_EQ(GameManager::DOWNLOAD_LINK, "");
}

} // namespace
} // namespace orvane::test
