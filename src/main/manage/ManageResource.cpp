/*
 * Holds the configuration list and reads texts and delays from it by key.
 */
#include "main/manage/ManageResource.h"

#include "libs/core/Numbers.h"
#include "libs/json/JSONFormat.h"
#include "platform/device/Device.h"

#include <cmath>

namespace orvane::manage {

using libs::JSONFormat;

bool ManageResource::setConfig(const QString& text) {
    const std::optional<QJsonArray> list = JSONFormat::readList(text);
    const auto isObject = [](const QJsonValue& entry) { return entry.isObject(); };
    // One entry that is no object rejects the whole list, and the previous configuration stays in
    // force.
    if (!list || !std::all_of(list->begin(), list->end(), isObject))
        return false;
    config = *list;
    return true;
}

QString ManageResource::getConfig(const QString& key) const {
    QString data;
    for (const QJsonValue entry : config) {
        // The loop runs on after a match, so the last of several equal keys wins.
        if (JSONFormat::textOf(entry["key"]).compare(key, Qt::CaseInsensitive) == 0)
            data = JSONFormat::textOf(entry["data"]);
    }
    return data;
}

Millis ManageResource::getDelay(const QString& key) const {
    using Seconds = std::chrono::duration<double>;
    const double seconds = libs::toNumber(getConfig(key));
    // NaN would pass through the clamp and cannot be converted to whole milliseconds.
    if (std::isnan(seconds))
        return 0ms;
    // 1.5 gives 1500 ms, -3 gives 0 and anything above a day gives 24 hours.
    return std::chrono::round<Millis>(std::clamp<Seconds>(Seconds(seconds), 0s, 24h));
}

void ManageResource::startGCCycle() const {
    platform::device::collectGarbage();
}

} // namespace orvane::manage
