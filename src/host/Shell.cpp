/*
 * Prepares the shell's global state before the first screen is built, and completes the settings
 * on the way. `setUpShell` applies the deployment values, then chooses and loads a language, then
 * settles the account. Each choice goes from the most explicit source to the least: a command-line
 * option or environment variable first, then what storage kept or the settings file says.
 */
#include "host/Shell.h"

#include "core/Assets.h"
#include "core/GameManager.h"
#include "core/StringManager.h"

namespace orvane::host {

using core::GameManager;
using core::StorageManager;
using core::StringManager;

namespace {

/// Until the player has chosen a language, the shell speaks the casino's, or English where it cannot.
QString languageBeside(const QString& casinoLetter) {
    // Case does not matter: "v" gives "vn". A letter outside the table, such as "E", gives "en".
    static const QHash<QString, QString> codes{{"V", "vn"}, {"G", "cn"}, {"B", "cn"}, {"T", "th"}};
    return casinoLetter.isEmpty() ? GameManager::defaultLang : codes.value(casinoLetter.toUpper(), "en");
}

QString chooseLanguage(const Settings& settings, StorageManager& storage) {
    if (!settings.language.isEmpty()) {
        storage.SaveKey(StorageManager::LANGUAGE_SAVE_KEY, settings.language);
        return settings.language;
    }
    // A missing value reads as "null", which is no language code, so it needs no test of its own
    // here.
    const QString kept = storage.ReadKey(StorageManager::LANGUAGE_SAVE_KEY);
    return StringManager::isLanguage(kept) ? kept : languageBeside(settings.casinoText("lang"));
}

void setLanguage(Settings& settings, const QString& code) {
    static const QHash<QString, int> numbers{{"vn", GameManager::VN_LANG},
                                             {"th", GameManager::TH_LANG},
                                             {"cn", GameManager::CN_LANG},
                                             {"en", GameManager::EN_LANG},
                                             {"id", GameManager::ID_LANG}};
    StringManager::ChangeLanguage(code);
    GameManager::iLang_vn_th_cn = numbers.value(code);
    // A letter given in the settings file stays, even if the shell itself speaks another language.
    if (settings.casinoText("lang").isEmpty()) {
        // The casino's language file has no Indonesian column.
        const QString letter = StringManager::GetCurrentLangCode();
        settings.casino["lang"] = letter == "I" ? "E" : letter;
    }
}

void rememberAccount(const Settings& settings, StorageManager& storage) {
    storage.SaveKey(StorageManager::USER_SAVE_KEY, settings.casinoText("userId"));
    storage.SaveKey(StorageManager::PASS_SAVE_KEY, settings.password);
}

/// A remembered password is never sent for another user than its own.
void recallAccount(Settings& settings, StorageManager& storage) {
    const QString named = settings.casinoText("userId");
    const QString user = storage.ReadKey(StorageManager::USER_SAVE_KEY);
    // With "anna" kept, a file naming "ben" stops here and gets no password, while a file naming
    // "anna" or nobody goes on.
    if (user == StorageManager::noValue || (!named.isEmpty() && named != user))
        return;
    settings.casino["userId"] = user;
    if (const QString kept = storage.ReadKey(StorageManager::PASS_SAVE_KEY); kept != StorageManager::noValue)
        settings.password = kept;
}

} // namespace

Settings setUpShell(Settings settings, StorageManager& storage) {
    GameManager::configure(settings.shell);
    core::Assets::init();
    // Needs `configure` to have run, because choosing and loading a language read `GameManager`
    // values such as `defaultLang` and `IPA_NAME`.
    setLanguage(settings, chooseLanguage(settings, storage));

    // A password from the environment wins over a kept one, and without `--remember` it leaves the
    // stored account untouched. With no password given, `--remember` has no effect.
    if (settings.password.isEmpty())
        recallAccount(settings, storage);
    else if (settings.remember)
        rememberAccount(settings, storage);
    // Copied last, so that the screens see the recalled account too.
    GameManager::USER = settings.casinoText("userId");
    GameManager::PASS = settings.password;
    GameManager::SESSION = settings.session;
    return settings;
}

} // namespace orvane::host
