#pragma once

#include "main/game/control/card/CardPanel.h"

namespace orvane::game::bacarat {

/// The Player's and the Banker's hand with their points.
class BacaratCardPanel : public control::CardPanel {
public:
    BacaratCardPanel();

    /// Shows or hides the panel and keeps its cards.
    void initializeInsurance(bool visible) { setVisible(visible); }

private:
    void viewPoints(const std::vector<int>& ranks) override;

    control::TextField& tfP = part<control::TextField>("tfP");
    control::TextField& tfB = part<control::TextField>("tfB");
};

} // namespace orvane::game::bacarat
