/*
 * Rebuilds the row of filter buttons from a text and reports the type of the one tapped. A tap
 * lights its item, puts out the others and then emits the type; setActiveFilter lights items
 * without emitting.
 */
#include "main/lobby/panel/filter/LobbyFilterControl.h"

#include "main/fms/Limits.h"
#include "main/lobby/panel/filter/LobbyFilterItem.h"

namespace orvane::lobby {

void LobbyFilterControl::viewFilter(const QString& filter) {
    // The array is emptied first, since addItem takes each item's place from its size.
    std::ranges::for_each(std::exchange(filterItemArray, {}), discard);
    addItem("ALL");
    if (filter.isEmpty())
        return;
    // Entries past the limit are dropped. "ba@1" gives "BA"; an entry without '@' is used whole.
    for (const QString& entry : filter.split(',').mid(0, fms::limits::filterEntries))
        addItem(entry.section('@', 0, 0).toUpper());
}

void LobbyFilterControl::setActiveFilter(const QString& type) {
    for (LobbyFilterItem* item : std::as_const(filterItemArray)) {
        if (item->gameType == type)
            item->setGlowing(true);
    }
}

void LobbyFilterControl::addItem(const QString& type) {
    // The third item, with two already listed, lands at 2 * 183 = 366.
    auto& item = place<LobbyFilterItem>("filter" + type, {WIDTH * qreal(filterItemArray.size()), 0}, type);
    item.setLanguage(lang);
    listen(item.button, &platform::Button::tapped, [this, &item] { choose(item); });
    filterItemArray.append(&item);
}

void LobbyFilterControl::choose(const LobbyFilterItem& chosen) {
    for (LobbyFilterItem* item : std::as_const(filterItemArray))
        item->setGlowing(item == &chosen);
    emit eFilterType(chosen.gameType);
}

} // namespace orvane::lobby
