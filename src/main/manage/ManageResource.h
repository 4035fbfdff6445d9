#pragma once

#include "main/fms/FMSConnection.h"
#include "main/manage/HashData.h"
#include "platform/sound/SoundManager.h"

#include <QJsonArray>

namespace orvane::panel {
class Preloader;
}
namespace orvane::lobby {
class MainLobby;
}
namespace orvane::game::control {
class TableScreen;
}

namespace orvane::manage {

/// The state of one casino session. The root fills it, and it outlives every screen that it is handed to.
class ManageResource {
public:
    static inline const QString fileLanguage = "assets/language.xml";

    /// Keeps the server's mobile configuration. False, and no change, when it is not a JSON list of objects.
    bool setConfig(const QString& text);
    /// The data of the last entry with this key, whatever its letter case; a null text when there is none.
    QString getConfig(const QString& key) const;
    /// An entry that counts seconds, kept between none and a day. What is not a number counts as none.
    Millis getDelay(const QString& key) const;

    void startGCCycle() const;

    // From the host.
    QString rtmp;
    QString userId;
    QString pwdId;
    QString casinoId;
    QString lang;
    QString gameFilter;
    unsigned tableLimit = 0;
    QString webReport;

    // From the login. Until then `session` is the host's.
    QString session;
    QString sid;
    QString alias;

    // From the mobile configuration.
    QString filter;
    QString dealerUrl;
    QString fmsVideo;
    Millis cardDelay{0};
    Millis resultDelay{0};

    // The joined table.
    QString gameId;
    QString gameType;
    QString minBet;
    QString maxBet;

    HashData hash;
    platform::SoundManager sounds;
    /// From the login until the module leaves the display tree.
    std::unique_ptr<fms::FMSConnection> fmsConnection;

    // Children of the root. At most one screen is set at a time.
    panel::Preloader* preload = nullptr;
    lobby::MainLobby* mainLobby = nullptr;
    game::control::TableScreen* mainBacarat = nullptr;
    game::control::TableScreen* mainBacIns = nullptr;
    game::control::TableScreen* mainDragonTiger = nullptr;
    game::control::TableScreen* mainSedie = nullptr;
    game::control::TableScreen* mainHoloCrab = nullptr;
    game::control::TableScreen* mainRoulette = nullptr;

private:
    QJsonArray config;
};

} // namespace orvane::manage
