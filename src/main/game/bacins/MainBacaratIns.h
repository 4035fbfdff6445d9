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
    void onResultInWindow() override;
    void resetPanel() override;

    void onStartInsurance(const fms::Insurance& record);
    void onStopInsurance();
    void withdrawOffer();
    /// Confirmed main amounts that come in the window open the spots as they would have at its opening.
    void renewOffer();

    BacInsBetPlace* baInsBetPlace = nullptr;
    bacarat::BacaratCardPanel* baInsCardPanel = nullptr;
    /// The offer of the open insurance window, until an insurance order goes out.
    std::optional<fms::Insurance> offer;
};

} // namespace orvane::game::bacins
