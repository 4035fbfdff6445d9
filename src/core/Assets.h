#pragma once

#include "platform/display/Texture.h"

#include <QJsonObject>
#include <QPointer>

#include <optional>

namespace orvane::core {

/// The shell's embedded pictures and fonts, and its text database. All fields are none before `init`.
class Assets {
public:
    /// The pictures and fonts can be used on return, and `txtdb` later. Only the first call does anything.
    static void init();

    static constexpr auto login_background = ":/art/core/login_background.jpg";
    static constexpr auto logo = ":/art/core/logo.png";
    /// A particle emitter's configuration.
    static constexpr auto smokeXML = ":/art/core/smoke.xml";

    /// Icons, game emblems, chips and coins, and avatars.
    static inline std::optional<platform::TextureAtlas> ta2, ta3, ta4, taAvatar;
    static inline std::optional<platform::Texture> t_login_background, t_logo;

    /// For each text id, nine texts: English, Simplified Chinese, Traditional Chinese, Korean, Vietnamese,
    /// Thai, Indonesian, Japanese and English again. It stays none if the file cannot be read.
    static inline std::optional<QJsonObject> txtdb;

    // For the shell's screens to fill.
    static inline std::optional<platform::Texture> t_login_facebook, t_login_googleplus, t_new_register,
        t_logobg;
    static inline QPointer<QQuickItem> gTableBac1, gTableBac2, gTableBac3, gTableBac4, gTableBac5;
    static inline QPointer<QQuickItem> gTableTel1, gTableTel2, gTableTel3;
    static inline QPointer<QQuickItem> gTableSed1, gTableSed2;
};

} // namespace orvane::core
