/*
 * Turns an announced maintenance text into a weekday and two times counted in minutes from
 * midnight, and tests a moment against them. "1|10:00 AM|11:30 PM" becomes day 1, start 600 and
 * end 1410, so 600 itself is still outside.
 */
#include "core/MaintenanceWindow.h"

#include <QRegularExpression>

namespace orvane::core {

namespace {

using std::chrono::hours;
using std::chrono::minutes;

constexpr hours noon{12};

/// 0 when the text does not begin with a number.
int leadingNumber(const QString& text) {
    static const QRegularExpression number(R"(^\s*([+-]?\d+))");
    return number.match(text).capturedView(1).toInt();
}

minutes readClockTime(const QString& text) {
    const QStringList pieces = text.split(' ');
    // Without a space there is no AM or PM part, and the time counts as midnight.
    if (pieces.size() < 2)
        return {};
    const QStringList clock = pieces[0].split(':');
    hours hour{leadingNumber(clock[0])};
    // Twelve counts as hour 0 of its half day: "12:30 AM" gives 30 minutes, and "12:30 PM" gets
    // its twelve hours back below, making 750.
    if (hour == noon)
        hour = {};
    if (pieces[1] == "PM")
        hour += noon;
    return hour + minutes(leadingNumber(clock.value(1)));
}

/// 0 for what is not a day's name.
qsizetype dayNumber(const QString& weekday) {
    static const QStringList week{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
    // `indexOf` gives -1 for an unknown name, which the + 1 turns into 0.
    return week.indexOf(weekday) + 1;
}

} // namespace

std::optional<MaintenanceWindow> MaintenanceWindow::parse(const QString& text) {
    const QStringList fields = text.split('|');
    if (fields.size() < 3)
        return {};
    return MaintenanceWindow{
        .day = leadingNumber(fields[0]), .start = readClockTime(fields[1]), .end = readClockTime(fields[2])};
}

bool MaintenanceWindow::contains(const QString& weekday, minutes timeOfDay) const {
    return day == dayNumber(weekday) && start < timeOfDay && timeOfDay < end;
}

} // namespace orvane::core
