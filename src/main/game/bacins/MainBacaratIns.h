#pragma once

#include "main/game/control/card/CardTable.h"

namespace orvane::game::bacarat {
class BacaratCardPanel;
}

namespace orvane::game::bacins {

class BacInsBetPlace;

/// The screen of a Baccarat Insurance table. In the middle of a deal the server may open a second window,
/// in which a confirmed bet on the leading side can be insured.
class MainBacaratIns : public control::CardTable {
private:
    void buildPanels() override;
    control::BettingDesk::Rules deskRules() const override;
    void joinTable() override;
    void onStartBetting(unsigned seconds) override;
    void onCountDownEnd() override;
    void resetPanel() override;

    void onStartInsurance(const fms::Insurance& offer);
    void onStopInsurance();
    void withdrawOffer();

    BacInsBetPlace* baInsBetPlace = nullptr;
    bacarat::BacaratCardPanel* baInsCardPanel = nullptr;
};

} // namespace orvane::game::bacins
