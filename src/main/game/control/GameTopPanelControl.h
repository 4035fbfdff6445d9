/*
 * Declares a bar that reports its buttons through one signal, so an owner needs a single handler.
 */
#pragma once

#include "main/game/control/Kit.h"

namespace orvane::game::control {

enum class TopCommand { Back, Setup, Info, Refresh };

/// The top bar of a table screen.
class GameTopPanelControl : public Clip {
    Q_OBJECT

public:
    GameTopPanelControl();
    void setLanguage(const HashData& hash) { translate(*this, hash, {"lbSetup", "lbInfo"}); }

    Button& btnRefresh = part<Button>("btnRefresh");

signals:
    // Qt records parameter types as they are spelled, so the enum carries its full namespace.
    void eSelectCommand(orvane::game::control::TopCommand command);
};

} // namespace orvane::game::control
