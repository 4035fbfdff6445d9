#pragma once

#include "platform/display/Clip.h"

namespace orvane::app {

/// A notice from the casino module to its host. It bubbles and cannot be cancelled.
struct AppEvent : platform::DisplayEvent {
    /// The player has left the lobby.
    static inline const QString CLOSE_GAME = "CLOSE_GAME";

    explicit AppEvent(const QString& type) : DisplayEvent(type, /*bubbles=*/true) {}
};

} // namespace orvane::app
