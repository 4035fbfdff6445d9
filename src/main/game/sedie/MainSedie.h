#pragma once

#include "main/game/control/bowl/BowlTable.h"

namespace orvane::game::sedie {

class RouteSedie;
class SedieGameResult;
class SedieInfo;
struct SedieResultControl;

/// The Sedie table. Its bowl grows as soon as betting stops, and the dealer calls the result once it is open.
class MainSedie : public control::BowlTable {
private:
    void buildPanels() override;
    void addBowl();
    void addBetPlace();
    control::BettingDesk::Rules deskRules() const override;
    void joinTable() override;

    void onStartBetting(unsigned seconds) override;
    void onStopBetting() override;
    void onTableStatus(const fms::GameInfo& info) override;
    void onBowlOpening(const QString& result) override;
    void onBowlOpened(const QString& result) override;
    void clearResultStrip() override;

    SedieInfo* sdGameStatusInfo = nullptr;
    SedieGameResult* sdGameResult = nullptr;
    RouteSedie* sdRoute = nullptr;
    SedieResultControl* highlight = nullptr;
};

} // namespace orvane::game::sedie
