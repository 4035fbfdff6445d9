#pragma once

#include "main/game/control/Kit.h"
#include "platform/display/Tween.h"

namespace orvane::game::control {

/// One page number. The current one is marked and takes no taps.
class PageItem : public Clip {
public:
    PageItem(int id, bool current);

    Button& button = part<Button>("button");
};

/// A strip of page numbers that scrolls by one number at a time. Its parent clips it.
class PageItemList : public Clip {
    Q_OBJECT

public:
    /// Starts again from the first number.
    void viewPageList(int current, int total);
    /// Neither does anything while the strip is moving.
    void moveNext();
    void movePrev();

signals:
    void ePage(int page);

private:
    void scrollBy(qreal distance);
    void addItemsUpTo(qreal reach);

    int currentPage = 1;
    int totalPages = 0;
    std::vector<PageItem*> items;
    platform::Tween scroll{scope()};
};

/// The page numbers between their two arrows.
class PageControl : public Clip {
    Q_OBJECT

public:
    PageControl();
    void viewPages(int current, int total) { strip.viewPageList(current, total); }

signals:
    void ePage(int page);

private:
    PageItemList& strip = mount<PageItemList>("strip");
};

} // namespace orvane::game::control
