/*
 * Opens a short-lived list of bet ranges and reports the one that is tapped. `viewRange` only
 * stores the ranges; `open` builds the rows on first use and keeps them until new ranges come.
 */
#include "main/lobby/panel/LobbyBetRange.h"

#include "main/lobby/panel/LobbyBetRangeItem.h"

namespace orvane::lobby {

using platform::Button;

namespace {

constexpr int rowCount = 5;
constexpr qreal rowPitch = 60;
constexpr Millis openTime = 5s;

} // namespace

LobbyBetRange::LobbyBetRange() : Clip("main/lobby/panel/LobbyBetRange") {
    connect(&btnPlay, &Button::tapped, this, &LobbyBetRange::open);
}

void LobbyBetRange::setGameId(const QString& tableId, const QString& tableType) {
    gameId = tableId;
    gameType = tableType;
}

void LobbyBetRange::viewRange(const QList<BetRange>& ranges) {
    close();
    // Nulling the pointer makes the next `open` build rows from the new ranges.
    discard(std::exchange(container, nullptr));
    offered = ranges;
    btnPlay.setEnabled(true);
}

void LobbyBetRange::open() {
    if (!container)
        createList();
    container->setVisible(true);
    btnPlay.setVisible(false);
    timerID.start(openTime, [this] { close(); });
}

void LobbyBetRange::close() {
    timerID.stop();
    if (container)
        container->setVisible(false);
    btnPlay.setVisible(true);
}

void LobbyBetRange::createList() {
    container = &place<Clip>("container", {}, "main/lobby/panel/BetRangeList");
    for (int i = 0; i < rowCount; ++i) {
        auto& row = container->place<LobbyBetRangeItem>(QString("row%1").arg(i), {0, i * rowPitch});
        // With two ranges, rows 2 to 4 stay without title or action; a sixth range gets no row.
        if (i >= offered.size())
            continue;
        row.viewTitle(offered[i]);
        // The range is copied into the handler, but the table's id and type are read at the tap.
        connect(&row.button, &Button::tapped, this,
                [this, range = offered[i]] { emit eRangeSelected(gameId, gameType, range.min, range.max); });
    }
}

} // namespace orvane::lobby
