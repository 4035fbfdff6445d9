#pragma once

#include "main/fms/Records.h"
#include "main/lobby/panel/LobbyBetRange.h"
#include "main/lobby/panel/LobbyCountDown.h"
#include "main/lobby/panel/LobbyDealerImage.h"

namespace orvane::lobby {

class LobbyRoute;

/// The tile of one table: title, shoe and deal, dealer photo, count-down, road and join button.
class LobbyTableItem : public platform::Clip {
public:
    explicit LobbyTableItem(const fms::TableRecord& table);

    void setLanguage(const manage::HashData& hash);
    void viewShoeDeal(const QString& gameSet, const QString& gameNo);
    /// A game type without a thumbnail shows no road.
    void viewRoute(const QString& gameRoute);

    const QString tableId;
    const QString tableName;
    const QString tableType;
    LobbyDealerImage& dealerImage = place<LobbyDealerImage>("dealerImage", {8, 40});
    LobbyCountDown& countDown = place<LobbyCountDown>("countDown", {343.55, 115});
    LobbyBetRange& betRange = place<LobbyBetRange>("betRange", {60.5, 0});

private:
    void viewTableName(const manage::HashData& hash);
    LobbyRoute* createRoute();

    platform::TextField& tfName = part<platform::TextField>("tfName");
    platform::TextField& lbShoe = part<platform::TextField>("lbShoe");
    platform::TextField& tfShoe = part<platform::TextField>("tfShoe");
    platform::TextField& lbDeal = part<platform::TextField>("lbDeal");
    platform::TextField& tfDeal = part<platform::TextField>("tfDeal");
    LobbyRoute* route = createRoute();
};

} // namespace orvane::lobby
