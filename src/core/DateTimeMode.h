#pragma once

namespace orvane::core {

/// How a date and time are shown or picked.
struct DateTimeMode {
    static constexpr auto DATE_AND_TIME = "dateAndTime";
    static constexpr auto TIME = "time";
    static constexpr auto DATE = "date";
};

} // namespace orvane::core
