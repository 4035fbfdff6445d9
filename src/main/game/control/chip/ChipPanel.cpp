/*
 * Lays out every denomination on a paged strip and reports the chosen one. A tap and setChip both
 * end in select, which raises one button, lowers the others and emits the chip; ChipPanel passes
 * that signal on.
 */
#include "main/game/control/chip/ChipPanel.h"

namespace orvane::game::control {

namespace {
constexpr int chipsPerPage = 4;
constexpr int totalPage = ChipData::count / chipsPerPage;
constexpr qreal pitch = 116;
constexpr qreal diameter = 74;
constexpr qreal lift = 20;
} // namespace

ListItemChip::ListItemChip()
    : Clip("main/game/control/chip/ListItemChip"),
      strip(mount<SwipePager>("chips", chipsPerPage * pitch, 1s)) {
    for (int id = 0; id < ChipData::count; ++id) {
        const QString label = ChipData::chipTextArr.at(id);
        auto& button = strip.place<Button>("chip" + label, {id * pitch, 0});
        auto& chip = strip.add<ItemChip>(id, label, diameter);
        // The chip hangs on its button, so select raises both by moving the button alone.
        chip.setParentItem(&button);
        button.setSize(chip.size());
        connect(&button, &Button::tapped, this, [this, id] { select(id); });
        chips.emplace_back(&button, &chip);
    }
    connect(&strip, &QQuickItem::xChanged, this, [this, &mark = part("pageMark")] {
        // The mark moves by its own width for each page of 4 * 116 = 464 that the strip has moved.
        mark.setX(-strip.x() / (chipsPerPage * pitch) * mark.width());
    });
    strip.jumpTo(0, totalPage);
}

void ListItemChip::setChip(double amount) {
    // The values ascend, so the count leads to the index: 7 covers six chips, which gives id 5 on
    // page 1.
    const auto affordable =
        std::ranges::count_if(ChipData::chipValueArr, [=](double chip) { return chip <= amount; });
    if (affordable == 0)
        return;
    const int id = int(affordable) - 1;
    strip.jumpTo(id / chipsPerPage, totalPage);
    select(id);
}

void ListItemChip::select(int chipId) {
    for (int id = 0; id < ChipData::count; ++id)
        chips[id].first->setY(id == chipId ? -lift : 0);
    emit eChipSelected(*chips[chipId].second);
}

ChipPanel::ChipPanel() {
    connect(&strip, &ListItemChip::eChipSelected, this, &ChipPanel::eChipSelected);
}

} // namespace orvane::game::control
