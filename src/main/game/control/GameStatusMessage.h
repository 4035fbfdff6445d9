#pragma once

#include "main/game/control/Kit.h"

namespace orvane::game::control {

/// The status line. It stands centred on its place.
class GameStatusMessage : public Clip {
public:
    GameStatusMessage() : Clip("main/game/control/GameStatusMessage") {}
    void viewStatus(const QString& text) { tfStatus.setText(text.toUpper()); }
    bool shows(const QString& text) const { return tfStatus.text() == text.toUpper(); }

private:
    TextField& tfStatus = part<TextField>("tfStatus");
};

} // namespace orvane::game::control
