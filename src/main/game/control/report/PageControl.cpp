/*
 * Shows page numbers in a strip that the two arrows slide by one pitch. Each new page list
 * rebuilds the strip from number 1, and sliding adds further numbers on demand. A tapped number
 * travels as ePage through the strip to PageControl; the marking changes only with the next
 * viewPageList.
 */
#include "main/game/control/report/PageControl.h"

namespace orvane::game::control {

namespace {
constexpr qreal pitch = 55;
constexpr qreal gap = 10;
constexpr qreal windowWidth = 265;
constexpr Millis scrollTime = 300ms;
} // namespace

PageItem::PageItem(int id, bool current) : Clip("main/game/control/report/PageItem") {
    part<TextField>("tf").setText(QString::number(id));
    button.setEnabled(!current);
}

void PageItemList::viewPageList(int current, int total) {
    // Emptying items also makes addItemsUpTo count from 1 again.
    for (PageItem* item : std::exchange(items, {}))
        discard(item);
    currentPage = current;
    totalPages = total;
    // A running scroll would otherwise go on moving the strip after the reset.
    scroll.stop();
    setX(0);
    addItemsUpTo(windowWidth);
}

void PageItemList::moveNext() {
    // Compares the last number's right edge with the window: six pages end at 320 and may scroll,
    // five end at exactly 265 and may not.
    if (totalPages * pitch - gap + x() > windowWidth)
        scrollBy(-pitch);
}

void PageItemList::movePrev() {
    if (x() < 0)
        scrollBy(pitch);
}

void PageItemList::scrollBy(qreal distance) {
    if (scroll.isActive())
        return;
    const qreal target = x() + distance;
    // Measured from the target, so the incoming number exists before the slide begins: a target of
    // -55 reaches 320 and adds number 6 at 275.
    addItemsUpTo(windowWidth - target);
    scroll.move(*this, {{target, 0}}, {scrollTime});
}

/// Numbers are made as they come into view, so a reply's page count costs nothing.
void PageItemList::addItemsUpTo(qreal reach) {
    for (int id = int(items.size()) + 1; id <= totalPages && (id - 1) * pitch < reach; ++id) {
        auto& item =
            place<PageItem>("page" + QString::number(id), {(id - 1) * pitch, 0}, id, id == currentPage);
        connect(&item.button, &Button::tapped, this, [this, id] { emit ePage(id); });
        items.push_back(&item);
    }
}

PageControl::PageControl() : Clip("main/game/control/report/PageControl") {
    connect(&part<Button>("btnPrev"), &Button::tapped, &strip, &PageItemList::movePrev);
    connect(&part<Button>("btnNext"), &Button::tapped, &strip, &PageItemList::moveNext);
    connect(&strip, &PageItemList::ePage, this, &PageControl::ePage);
}

} // namespace orvane::game::control
