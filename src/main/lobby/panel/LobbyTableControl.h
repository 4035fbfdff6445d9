#pragma once

#include "main/fms/Records.h"
#include "main/lobby/BetRange.h"
#include "platform/display/Clip.h"

namespace orvane::manage {
class ManageResource;
}
namespace orvane::game::control {
class SwipePager;
}

namespace orvane::lobby {

class LobbyTableItem;

/// The strip of table tiles, three to a page. Tiles that are filtered out or outside its window are hidden:
/// they keep up with their tables, and draw nothing.
class LobbyTableControl : public platform::Clip {
    Q_OBJECT

public:
    static constexpr qreal WIDTH = 425;

    LobbyTableControl();

    void setManageResource(const manage::ManageResource& bag) { resource = &bag; }

    /// Replaces the tiles. The last `limit` records get none.
    void viewTableList(const QList<fms::TableRecord>& records, unsigned limit);
    /// Lays out the tiles of `type` from the first page on, or all tiles when none has that type.
    void viewFilterTable(const QString& type);

    void viewCountDown(const fms::StartStop& record);
    void viewDealerImage(const QList<fms::DealerImage>& images);
    void updateDealerImage(const QString& tableId, const QString& address);
    void viewTableRoute(const fms::TableRouteInfo& route);
    void viewBetRange(const QJsonArray& currencies);

signals:
    void eDrawTableComplete();
    void eJoinGame(const QString& gameId, const QString& gameType, const QString& minBet,
                   const QString& maxBet);

private:
    void onRemoved() override;
    void addTile(const fms::TableRecord& record);
    /// A table that is listed twice has two tiles.
    QList<LobbyTableItem*> tilesOf(const QString& tableId) const;
    void showTilesInWindow();

    const manage::ManageResource* resource = nullptr;
    game::control::SwipePager& containerTable;
    QList<LobbyTableItem*> tableArray;
    QList<LobbyTableItem*> laidOut;
    QList<BetRange> betRangeArray;
};

} // namespace orvane::lobby
