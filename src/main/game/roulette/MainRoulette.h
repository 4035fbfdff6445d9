#pragma once

#include "main/game/control/TableScreen.h"

namespace orvane::game::roulette {

class RoBetLimitPanel;
class RoBetPlace;
class RoResultControl;
class RoRouteControl;

/// The Roulette table. Its bet range is the table's own, a result shows the moment it arrives, and
/// failures go to the alert box.
class MainRoulette : public control::TableScreen {
    Q_OBJECT

public:
    MainRoulette();

signals:
    /// The account has logged in somewhere else.
    void eLogOut();

private:
    void buildPanels() override;
    control::BettingDesk::Rules deskRules() const override;
    void joinTable() override;
    bool repeatsMusic() const override { return false; }

    void onStartBetting(unsigned seconds) override;
    void onStopBetting() override;
    void onCountDownEnd() override;
    void onTableStatus(const fms::GameInfo& info) override;
    void onGameResult(const QString& result) override;
    void resetPanel() override;

    void addBetLimitButton();
    void addResultPanel();
    void addBottomBar();
    void addZoomingVideo();
    void toggleZoom();
    void onBetRange(const QString& minBet, const QString& maxBet);
    void closeBetting();

    RoRouteControl* roRouteControl = nullptr;
    RoResultControl* roResultControl = nullptr;
    RoBetPlace* roBetPlace = nullptr;
    RoBetLimitPanel* roBetLimitPanel = nullptr;
    platform::Timer resetID{scope()};
    platform::Tween zoom{scope()};
};

} // namespace orvane::game::roulette
