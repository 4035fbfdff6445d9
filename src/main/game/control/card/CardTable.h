#pragma once

#include "main/game/control/TableScreen.h"
#include "main/game/control/card/AskPanel.h"
#include "main/game/control/card/CardBetPlace.h"
#include "main/game/control/card/CardPanel.h"
#include "main/game/control/card/RoadBoard.h"

namespace orvane::game::control {

/// The round of a card game. The video runs behind the server, so cards, results and roads are held back
/// until the player has seen the dealer turn them.
class CardTable : public TableScreen {
public:
    CardTable() : TableScreen("main/game/control/card/CardTable") {}

protected:
    static constexpr QRectF videoBox{200, 5, 880, 495};

    using TableScreen::use;
    void use(AskPanel& panel);
    void use(RoadBoard& board);
    void use(CardPanel& panel);
    void use(CardBetPlace& surface);

    void joinTable() override;
    void onStartBetting(unsigned seconds) override;
    void onStopBetting() override;
    /// Ends the window as a stop would, but leaves the cards of the hand in view.
    void onResultInWindow() override { TableScreen::onStopBetting(); }
    void resetPanel() override;

    CardPanel* cardPanel = nullptr;

private:
    void onTableStatus(const fms::GameInfo& info) override;
    void onGameResult(const QString& result) override;
    void onMemberResult(const QString& result) override;
    void viewGameResult(const QString& result);
    void viewRoute(const fms::GameInfo& info);

    AskPanel* askPanel = nullptr;
    RoadBoard* roads = nullptr;
    SpokenResult* resultControl = nullptr;

    platform::Timer delayResultID{scope()};
    platform::Timer delayMessageID{scope()};
    platform::Timer delayRouteID{scope()};
    Millis vodDelay{0};
    QString currentAskRoute;
    bool isUpdateRoute = false;
};

} // namespace orvane::game::control
