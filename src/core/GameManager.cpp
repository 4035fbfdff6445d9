/*
 * Watches over the session by a chain of web requests. The timer posts a kick-out check; its
 * answer either reports a kick-out at once or leaves a maintenance text in `maintainTime` and asks
 * the time service for the present weekday and time. That second answer is held against the window
 * in `maintainTime`, and inside the window the session is logged out and the event dispatched. A
 * confirmed logout ends the watch.
 */
#include "core/GameManager.h"

#include "core/MaintenanceWindow.h"
#include "core/fms/FMSEvent.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QUrlQuery>

namespace orvane::core {

using platform::HttpAnswer;

namespace {

constexpr Millis checkInterval = 10s;
constexpr int checkRepeats = 999'999;
constexpr qsizetype shortestKickOutAnswer = 5;
constexpr qsizetype shortestTimeAnswer = 10;
/// The zone in which maintenance windows are announced.
constexpr auto serviceZone = "Asia/Hong_Kong";

bool isShorterThan(const HttpAnswer& answer, qsizetype characters) {
    return QString::fromUtf8(answer.body).size() < characters;
}

std::optional<QJsonObject> parse(const HttpAnswer& answer) {
    const QJsonDocument document = QJsonDocument::fromJson(answer.body);
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

/// The services write numbers and flags with or without quotes.
std::optional<QString> textOf(const QJsonValue& value) {
    // An absent key reads as undefined, so it gives none just as an explicit null does. A plain
    // true and a quoted "true" both come out as "true".
    if (value.isUndefined() || value.isNull())
        return {};
    return value.toVariant().toString();
}

int wholeNumberOf(const QJsonValue& value) {
    // Converting a double beyond the range of int is undefined behaviour, so such a number becomes
    // 0, as does text that is no number. A fraction is cut off: 7.9 gives 7.
    const double number = value.toVariant().toDouble();
    return std::abs(number) <= std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

} // namespace

GameManager& GameManager::getInstance() {
    static GameManager* const instance = [] {
        auto* manager = new GameManager;
        // The application object deletes the manager, so it has to exist before the first call
        // here.
        manager->setParent(qApp);
        return manager;
    }();
    return *instance;
}

GameManager::GameManager() {
    // Works on what `configure` has stored by now; a later `configure` would set `VERSION_SERVICE`
    // anew without these rules.
    applyBuildRules();
}

void GameManager::StartCheckKickOut() {
    if (checkKickOutTimer)
        return;
    CheckKickOut();
    checksLeft = checkRepeats;
    checkKickOutTimer.emplace().repeat(checkInterval, [this] {
        // The last tick stops the timer but still makes its check. At ten seconds each, 999,999
        // ticks last about 115 days.
        if (--checksLeft == 0)
            checkKickOutTimer->stop();
        CheckKickOut();
    });
}

void GameManager::StopCheckKickOut() {
    checkKickOutTimer.reset();
}

void GameManager::CheckKickOut() {
    urlLoaderKO.post(QUrl(API_LINK + "Account/kickout?format=json"),
                     {{"UserId", PREFIX + USER}, {"SessionId", SESSION}},
                     [this](const HttpAnswer& answer) { CheckKOCompleteHandler(answer); });
}

void GameManager::CheckKOCompleteHandler(const HttpAnswer& answer) {
    if (!answer.ok())
        qInfo().noquote() << "The kick-out check failed:" << answer.error;
    const std::optional<QJsonObject> status = parse(answer);
    // An unusable answer leaves `maintainTime` as the last good one set it.
    if (isShorterThan(answer, shortestKickOutAnswer) || !status)
        return;

    // Has to be stored before the time is asked for, because `handleGetCurrentTime` reads the
    // window from this field.
    maintainTime = textOf(status->value("maintainTime"));
    if (textOf(status->value("isKickout")) == "true") {
        bIsMaintenance = false;
        dispatchKickOut();
    } else {
        GetCurrentTime();
    }
}

void GameManager::GetCurrentTime() {
    QUrl address(TIME_SERVICE);
    QUrlQuery query(address);
    query.addQueryItem("tz", serviceZone);
    address.setQuery(query);
    // List iterators stay valid while other requests come and go, so the callback can use this one
    // to remove its own entry.
    const auto request = loaderGetCurrTime.emplace(loaderGetCurrTime.end(), maxAnswerBytes);
    request->get(address, [this, request](const HttpAnswer& answer) {
        loaderGetCurrTime.erase(request);
        handleGetCurrentTime(answer);
    });
}

void GameManager::handleGetCurrentTime(const HttpAnswer& answer) {
    if (isShorterThan(answer, shortestTimeAnswer))
        return;
    const std::optional<QJsonObject> now = parse(answer);
    if (!now) {
        qInfo("Parse json error!");
        return;
    }

    const auto timeOfDay = std::chrono::hours(wholeNumberOf(now->value("hours"))) +
                           std::chrono::minutes(wholeNumberOf(now->value("minutes")));
    const auto maintenance = MaintenanceWindow::parse(maintainTime.value_or(""));
    if (maintenance && maintenance->contains(now->value("dayofweekName").toString(), timeOfDay)) {
        // The flag is set before the event, so that a listener can tell the cause. The logout goes
        // first too, so its post takes `SESSION` before any listener could change it.
        bIsMaintenance = true;
        LogoutAPI();
        dispatchKickOut();
    }
}

void GameManager::LogoutAPI() {
    const auto request = logouts.emplace(logouts.end(), maxAnswerBytes);
    request->post(QUrl(API_LINK + "Account/logout?format=json"), {{"SessionToken", SESSION}},
                  [this, request](const HttpAnswer& answer) {
                      LogoutCompleteHandler(answer);
                      logouts.erase(request);
                  });
}

void GameManager::LogoutCompleteHandler(const HttpAnswer& answer) {
    const std::optional<QJsonObject> outcome = parse(answer);
    // With any other outcome the watch goes on, and a later check may dispatch the event again.
    if (outcome && textOf(outcome->value("rowsCount")) == "1")
        StopCheckKickOut();
}

void GameManager::dispatchKickOut() {
    dispatchEvent(FMSEvent(FMSEvent::KICK_OUT_EVENT, "1"));
}

} // namespace orvane::core
