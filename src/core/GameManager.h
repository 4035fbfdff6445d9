#pragma once

#include "core/ShellSettings.h"
#include "platform/display/Clip.h"
#include "platform/net/HttpRequest.h"
#include "platform/time/Timer.h"

#include <list>

namespace orvane::core {

/// The shell's settings and its client of the account service. While the watch runs, it dispatches an
/// `FMSEvent` "KickOutEvent" when the account has logged in elsewhere or a maintenance window is open.
class GameManager : public platform::Clip, public ShellSettings {
public:
    /// The app's one manager. It lives as long as the application object.
    static GameManager& getInstance();

    GameManager();

    /// Checks now and then every ten seconds, unless the watch is running already.
    void StartCheckKickOut();
    void StopCheckKickOut();
    /// One check. An earlier one that is still waiting for its answer is given up.
    void CheckKickOut();
    /// Tells the account service that the session ends. Its confirmation stops the watch.
    void LogoutAPI();

    int iLoginType = 1;
    /// Whether the last "KickOutEvent" came from a maintenance window.
    bool bIsMaintenance = false;
    /// The maintenance window of the last answer; none when that answer had none.
    std::optional<QString> maintainTime = "";

private:
    static constexpr qsizetype maxAnswerBytes = 64 * 1024;

    void CheckKOCompleteHandler(const platform::HttpAnswer& answer);
    void GetCurrentTime();
    void handleGetCurrentTime(const platform::HttpAnswer& answer);
    void LogoutCompleteHandler(const platform::HttpAnswer& answer);
    void dispatchKickOut();

    std::optional<platform::Timer> checkKickOutTimer;
    int checksLeft = 0;
    platform::HttpRequest urlLoaderKO{maxAnswerBytes};
    // The requests under way. These do not replace each other: every answer counts, however late.
    std::list<platform::HttpRequest> loaderGetCurrTime;
    std::list<platform::HttpRequest> logouts;
};

} // namespace orvane::core
