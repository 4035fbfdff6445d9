/*
 * Repeats the shell's set-up on one fake device to see what a later run remembers of the language,
 * the user and the password. Each run opens new storage over the same folder and keychain, so only
 * stored values carry over, apart from the static members that the set-up writes.
 */
#include "core/GameManager.h"
#include "core/StringManager.h"
#include "host/Shell.h"
#include "shell/FakeDevice.h"
#include "support/Fixtures.h"

namespace orvane::test {
namespace {

using core::GameManager;
using core::StringManager;
using host::Settings;

class ShellSetUp : public testing::Test, protected FakeDevice {
protected:
    Settings run(const Settings& settings) {
        core::StorageManager storage = open();
        return host::setUpShell(settings, storage);
    }
};

TEST_F(ShellSetUp, AChosenLanguageIsKeptAndLeadsTheCasinoUnlessTheFileNamesALetter) {
    // One run after another on the same device.
    const struct {
        const char *option, *letterInFile;
        const char *language, *letter;
    } runs[] = {
        {"", "", "vn", "V"}, {"", "K", "en", "K"}, {"", "t", "th", "t"},  {"cn", "", "cn", "G"},
        {"", "", "cn", "G"}, {"", "E", "cn", "E"}, {"id", "", "id", "E"},
    };
    // The order matters. The letters K and t set the language for their own run only, but the
    // chosen cn is stored: it still holds in the next run, and against the letter E, which then
    // goes to the casino alone.
    for (const auto& each : runs) {
        const Settings settings = run({.casino = {{"lang", each.letterInFile}}, .language = each.option});
        EXPECT_EQ(StringManager::currentLang, each.language);
        EXPECT_EQ(settings.casinoText("lang"), each.letter);
    }
    EXPECT_EQ(GameManager::iLang_vn_th_cn, GameManager::ID_LANG);
}

TEST_F(ShellSetUp, APasswordIsKeptOnlyOnRequestAndUsedOnlyForItsUser) {
    const QJsonObject lan{{"userId", "lan"}};
    run({.casino = lan, .password = "first"});
    EXPECT_EQ(run({.casino = lan}).password, "");
    // Without the request to remember, the keychain is not even asked.
    EXPECT_EQ(keychainCalls, 0);

    run({.casino = lan, .password = "kept", .remember = true});
    EXPECT_EQ(run({.casino = lan, .password = "given"}).password, "given");
    // The password given in the run before was used but did not replace the stored one.
    EXPECT_EQ(run({.casino = lan, .remember = true}).password, "kept");
    EXPECT_EQ(run({.casino = {{"userId", "minh"}}}).password, "");
    // No user is named here, so lan comes back from storage together with the password; the run
    // for minh has not displaced him.
    EXPECT_EQ(run({.session = "S1"}).password, "kept");
    EXPECT_EQ(GameManager::USER + ' ' + GameManager::SESSION, "lan S1");
}

} // namespace
} // namespace orvane::test
