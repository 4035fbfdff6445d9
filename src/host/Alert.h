#pragma once

#include "host/ShellScreen.h"

namespace orvane::host {

/// A message that covers the screen until the player acknowledges it, and then removes itself.
class Alert : public ShellScreen {
public:
    explicit Alert(const QString& message);
};

} // namespace orvane::host
