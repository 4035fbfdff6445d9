#pragma once

#include "main/game/control/bowl/BowlTable.h"

namespace orvane::game::holocrab {

class HoloCrabReport;
class ResultHC;
class RouteHoloCrab;
struct HoloCrabResultControl;

/// The fish-prawn-crab table. Its bowl grows only for the result, which no voice calls. It asks for no table
/// list: the link reads its messages by the list that the lobby fetched.
class MainHoloCrab : public control::BowlTable {
private:
    void buildPanels() override;
    void addBowl();
    void addBetPlace();
    control::BettingDesk::Rules deskRules() const override;

    void onTableStatus(const fms::GameInfo& info) override;
    void onMemberResult(const QString& result) override;
    void onBowlOpening(const QString& result) override;
    void clearResultStrip() override;

    HoloCrabReport* hcGameReport = nullptr;
    ResultHC* hcGameResult = nullptr;
    RouteHoloCrab* hcRoute = nullptr;
    HoloCrabResultControl* highlight = nullptr;
};

} // namespace orvane::game::holocrab
