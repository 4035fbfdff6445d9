#pragma once

#include "platform/time/Clock.h"

#include <functional>

namespace orvane::test {

/// No display, no sound card, no GPU, no keychain and an empty data folder, for the programs that a test
/// starts too. Call it before the application object is made.
void useHeadlessPlatform();

/// Runs the event loop until nothing more happens: all that was sent over loopback has been answered,
/// and what was to be deleted later is gone.
void settle();

/// Runs the event loop until `condition` holds, for what another thread or process does (HTTP, decoding).
/// False when it does not within `patience` of real time.
[[nodiscard]] bool eventually(const std::function<bool()>& condition, Millis patience = 20s);

} // namespace orvane::test
