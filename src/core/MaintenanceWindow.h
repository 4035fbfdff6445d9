#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace orvane::core {

/// A stretch of one weekday in which the account service announces maintenance.
struct MaintenanceWindow {
    /// Reads a text such as "1|10:00 AM|11:30 PM". With fewer than three fields there is no window.
    static std::optional<MaintenanceWindow> parse(const QString& text);

    /// Whether a moment lies strictly between start and end. `weekday` is an English day name.
    bool contains(const QString& weekday, std::chrono::minutes timeOfDay) const;

    /// From 1 for Sunday to 7 for Saturday.
    int day;
    std::chrono::minutes start;
    std::chrono::minutes end;
};

} // namespace orvane::core
