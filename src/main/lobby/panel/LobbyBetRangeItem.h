#pragma once

#include "main/lobby/BetRange.h"
#include "platform/display/Button.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace orvane::lobby {

/// One row of a tile's list of bet ranges. It is blank and takes no taps until it shows a range.
class LobbyBetRangeItem : public platform::Clip {
public:
    LobbyBetRangeItem() : Clip("main/lobby/panel/LobbyBetRangeItem") {}

    void viewTitle(const BetRange& range) {
        tf.setText(range.min + '-' + range.max);
        button.setEnabled(true);
    }

    platform::Button& button = part<platform::Button>("button");

private:
    platform::TextField& tf = part<platform::TextField>("tf");
};

} // namespace orvane::lobby
