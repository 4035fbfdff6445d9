/*
 * Checks the shell's texts in five languages by switching between them and reading the static
 * members of StringManager. A table generated from the key list gives each member a name, an
 * address and a start value, which lets tests reset, clear and scan them all. Switching overwrites
 * only the texts a language has, so what was there before matters.
 */
#include "core/GameManager.h"
#include "core/StringManager.h"
#include "support/Fixtures.h"

#include <QRegularExpression>

namespace orvane::test {
namespace {

using Texts = core::StringManager;
using testing::UnorderedElementsAreArray;

struct Field {
    const char* name;
    QString* text;
    const char* startValue;
};

// The included list calls KEY once per text, so a key added there joins every test here without
// further work.
constexpr Field fields[] = {
#define KEY(field, startValue) {#field, &Texts::field, startValue},
#include "core/StringKeys.inc"
#undef KEY
};

class Strings : public testing::Test {
protected:
    // The texts are shared by the whole program, so each test puts back the start values that
    // another may have changed.
    Strings() {
        Texts::currentLang = "vn";
        for (const Field& field : fields)
            *field.text = field.startValue;
    }

    // Clears every text, switches the language and returns the names still empty. A text assigned
    // as empty would be listed too.
    static QStringList keysLeftAloneBy(const QString& code) {
        for (const Field& field : fields)
            field.text->clear();
        Texts::ChangeLanguage(code);
        QStringList keys;
        for (const Field& field : fields) {
            if (field.text->isEmpty())
                keys.append(field.name);
        }
        return keys;
    }
};

TEST_F(Strings, EachLanguageAssignsAllButItsOwnFewKeys) {
    const QStringList neverAssigned{"oldPassEmpty",     "newPassEmpty",     "confirmNewPasNotSame",
                                    "minimumdeposit",   "getZelmarkByBank", "selectCardType",
                                    "selectCardValue2", "nhanthe"};
    const std::pair<const char*, QStringList> gaps[] = {
        {"cn", {}},
        {"en", {"withdrawFailed", "pressEnlargeRotate"}},
        {"vn", {"balance", "utransfer", "withdrawFailed"}},
        {"th", {"withdrawFailed", "pleaseInstallMobileApp", "here", "pleaseContactForPassword"}},
        {"id", {"slotcity", "balance", "withdrawFailed", "pressEnlargeRotate"}},
    };
    // A key added to the list or removed from it must be matched here.
    EXPECT_EQ(std::size(fields), 310);
    for (const auto& [code, keys] : gaps)
        EXPECT_THAT(keysLeftAloneBy(code), UnorderedElementsAreArray(neverAssigned + keys)) << code;
}

TEST_F(Strings, ALanguageIsLaidOverWhatIsThere) {
    EXPECT_EQ(Texts::login + Texts::remember + Texts::getZelmark, "LOGINGhi nhớNẠP COIN");

    Texts::ChangeLanguage("en");
    EXPECT_EQ(Texts::kickout, "You have just logged in from another location");
    EXPECT_EQ(Texts::maintenance, "Server under maintenance, We apologize for this inconvenience!");
    EXPECT_EQ(Texts::minDeposit + "5" + Texts::orLarger,
              "Under minimum deposit amount, it should be 5 or larger");
    // English has no text for this key, so the start value shows through.
    EXPECT_EQ(Texts::withdrawFailed, "Failed:");

    Texts::ChangeLanguage("cn");
    Texts::ChangeLanguage("vn");
    // Vietnamese assigns none of these three, so the Chinese words from the switch before remain.
    EXPECT_EQ(Texts::balance + Texts::utransfer + Texts::withdrawFailed, "余额转移失败");
    EXPECT_EQ(Texts::register_, "ĐĂNG KÝ");

    // Codes are case-sensitive: the unknown "EN" is stored as the current language, but the
    // Vietnamese texts stay.
    Texts::ChangeLanguage("EN");
    EXPECT_EQ(Texts::currentLang, "EN");
    EXPECT_EQ(Texts::register_, "ĐĂNG KÝ");
}

TEST_F(Strings, TheCasinoLetterFollowsTheLanguage) {
    const std::pair<const char*, const char*> letters[] = {{"vn", "V"}, {"en", "E"}, {"cn", "G"},
                                                           {"id", "I"}, {"th", "E"}, {"", "E"}};
    for (const auto& [code, letter] : letters) {
        Texts::ChangeLanguage(code);
        EXPECT_EQ(Texts::GetCurrentLangCode(), letter) << code;
    }
}

TEST_F(Strings, TheHelpPagesAreNumberedAndTheVietnameseOneNamesTheBuild) {
    const auto items = [](const QString& form) {
        // Multi-line mode lets ^ match at each line start, so an item counts only where its number
        // opens a line.
        return Texts::aboutRuvo.count(QRegularExpression("(?m)^" + form));
    };
    for (const char* code : {"en", "th", "cn", "id"}) {
        Texts::ChangeLanguage(code);
        // An item is a number with a bracket and a title, an empty line, an indented text and two
        // more empty lines.
        EXPECT_EQ(items(R"(\d+\).+\n\n\t.+\n\n\n)"), 11) << code;
    }

    // The build's name is set before the switch, so that it is in place when the Vietnamese page
    // is assigned.
    core::GameManager::IPA_NAME = "Jade";
    Texts::ChangeLanguage("vn");
    EXPECT_EQ(items(R"(\d+\t.+\n\n)"), 10);
    EXPECT_EQ(Texts::aboutRuvo.count("Jade"), 5);
}

} // namespace
} // namespace orvane::test
