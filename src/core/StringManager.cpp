/*
 * Holds the screens' texts as static fields that can be replaced at run time. StringKeys.inc is
 * expanded here twice, into the field definitions and into a table of names and addresses, which
 * `ChangeLanguage` walks to fill the fields from a language's JSON file. The `languages` table
 * decides which codes are accepted and which letter the casino module gets for each.
 */
#include "core/StringManager.h"

#include "core/GameManager.h"

#include <QFile>
#include <QJsonDocument>

namespace orvane::core {

#define KEY(field, startValue) QString StringManager::field = QStringLiteral(startValue);
#include "core/StringKeys.inc"
#undef KEY

namespace {

struct Field {
    std::string_view name;
    QString* text;

    // Drops one trailing underscore, so a field named `new_` would read the key "new".
    QLatin1String key() const { return {name.data(), qsizetype(name.size() - name.ends_with('_'))}; }
};

constexpr Field fields[] = {
#define KEY(field, startValue) {#field, &StringManager::field},
#include "core/StringKeys.inc"
#undef KEY
};

struct Language {
    const char* code;
    const char* casinoLetter;
};

constexpr auto englishLetter = "E";
constexpr Language languages[] = {
    {"en", englishLetter}, {"vn", "V"}, {"cn", "G"}, {"th", englishLetter}, {"id", "I"}};

const Language* findLanguage(const QString& code) {
    const auto* found =
        std::ranges::find_if(languages, [&](const Language& each) { return code == each.code; });
    return found == std::end(languages) ? nullptr : found;
}

QJsonObject textsOf(const QString& code) {
    QFile file(":/art/core/strings/" + code + ".json");
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace

void StringManager::ChangeLanguage(const QString& lang) {
    currentLang = lang;
    if (!isLanguage(lang))
        return;
    const QJsonObject texts = textsOf(lang);
    // A key that is missing or not a string leaves the field's present text, so gaps show the
    // language loaded before.
    for (const Field& field : fields)
        *field.text = texts[field.key()].toString(*field.text);
    // Has to follow the loop, which can bring the placeholder back with a newly loaded text.
    aboutRuvo.replace("{IPA_NAME}", GameManager::IPA_NAME);
}

QString StringManager::GetCurrentLangCode() {
    const Language* language = findLanguage(currentLang);
    return language ? language->casinoLetter : englishLetter;
}

bool StringManager::isLanguage(const QString& code) {
    return findLanguage(code) != nullptr;
}

} // namespace orvane::core
