/*
 * Puts the caption that matches the game type on a filter button, and fades its glow in or out.
 */
#include "main/lobby/panel/filter/LobbyFilterItem.h"

#include "main/lobby/panel/filter/item/FilterCaptions.h"

namespace orvane::lobby {

namespace {

constexpr Millis glowTime = 200ms;

// Gives each caption class a function of the same signature, so that the table below can hold them
// as plain pointers.
template <typename Caption>
FilterCaption& addTo(platform::Clip& item) {
    return item.add<Caption>();
}

struct CaptionOfType {
    const char* type;
    FilterCaption& (*addTo)(platform::Clip&);
};

constexpr CaptionOfType captions[] = {
    {"ALL", addTo<ItemALL>}, {"BA", addTo<ItemBA>}, {"BI", addTo<ItemBI>}, {"DT", addTo<ItemDT>},
    {"SD", addTo<ItemSD>},   {"TL", addTo<ItemTL>}, {"RO", addTo<ItemRO>}, {"HC", addTo<ItemHC>},
};

} // namespace

// The comparison is case-sensitive. If no row matches, caption stays null, which is why
// setLanguage checks it.
LobbyFilterItem::LobbyFilterItem(QString type)
    : Clip("main/lobby/panel/filter/LobbyFilterItem"), gameType(std::move(type)) {
    for (const CaptionOfType& known : captions) {
        if (gameType == known.type)
            caption = &known.addTo(*this);
    }
}

void LobbyFilterItem::setLanguage(const QString& letter) {
    if (caption)
        caption->setLanguage(letter);
}

// Fades towards 1 or 0 over glowTime instead of switching at once.
void LobbyFilterItem::setGlowing(bool glowing) {
    glowFade.fade(glow, glowing ? 1 : 0, {glowTime});
}

} // namespace orvane::lobby
