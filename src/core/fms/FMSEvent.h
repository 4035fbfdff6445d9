#pragma once

#include "platform/display/Clip.h"

#include <QVariantList>

#include <optional>

namespace orvane::core {

/// A notice of the shell's services. It always bubbles.
struct FMSEvent : platform::DisplayEvent {
    static constexpr auto LOGIN_EVENT = "LoginEvent";
    static constexpr auto GET_DEALER_IMG = "GetDealerImage";
    static constexpr auto DRAW_ROUTE = "DrawRoute";
    static constexpr auto KICK_OUT_EVENT = "KickOutEvent";
    static constexpr auto DETECT_BANDWIDTH_DONE = "DectectBandWidthDone";

    FMSEvent(QString type, QString result, std::optional<QVariantList> array = {})
        : DisplayEvent(std::move(type), /*bubbles=*/true), result(std::move(result)),
          array(std::move(array)) {}

    /// The event as it is passed on: without its list.
    FMSEvent clone() const { return {type, result}; }

    QString result;
    std::optional<QVariantList> array;
};

} // namespace orvane::core
