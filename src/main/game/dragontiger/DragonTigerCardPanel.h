#pragma once

#include "main/game/control/card/CardPanel.h"

namespace orvane::game::dragontiger {

/// The Dragon's and the Tiger's card with their points.
class DragonTigerCardPanel : public control::CardPanel {
public:
    DragonTigerCardPanel();

private:
    void viewPoints(const std::vector<int>& ranks) override;

    control::TextField& tfD = part<control::TextField>("tfD");
    control::TextField& tfT = part<control::TextField>("tfT");
};

} // namespace orvane::game::dragontiger
