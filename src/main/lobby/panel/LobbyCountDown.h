#pragma once

#include "main/game/control/PieCountDown.h"
#include "main/manage/HashData.h"

namespace orvane::lobby {

/// A tile's dial: the seconds left to bet or, between windows, that betting has stopped.
class LobbyCountDown : public game::control::PieCountDown {
public:
    LobbyCountDown() : PieCountDown("main/lobby/panel/LobbyCountDown") {}

    /// Shows the idle status: the first two words of its text, a line each.
    void setLanguage(const manage::HashData& hash) {
        status = hash.lookupString("countDownStatus").split(' ').mid(0, 2).join('\n');
        showStatus();
    }

    void doStart(unsigned seconds) override {
        tfStatus.setText({});
        PieCountDown::doStart(seconds);
    }

    void doStop() override {
        PieCountDown::doStop();
        showStatus();
    }

private:
    void showStatus() { tfStatus.setText(status); }

    platform::TextField& tfStatus = part<platform::TextField>("tfStatus");
    QString status;
};

} // namespace orvane::lobby
