#pragma once

#include <QString>

namespace orvane::core {

/// The texts of the shell's screens, one field for each key of StringKeys.inc. A language is a file in
/// art/core/strings/, and is laid over what the fields hold.
class StringManager {
public:
    /// Assigns the texts of "en", "vn", "cn", "th" or "id". Any other code only changes `currentLang`.
    static void ChangeLanguage(const QString& lang);
    /// The casino module's language letter for `currentLang`.
    static QString GetCurrentLangCode();

    static bool isLanguage(const QString& code);

    static inline QString currentLang = "vn";

#define KEY(field, startValue) static QString field;
#include "core/StringKeys.inc"
#undef KEY
};

} // namespace orvane::core
