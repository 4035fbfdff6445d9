/*
 * Places a strip at minus the page number times the page width, at once in `jumpTo` and by a slide
 * after a swipe.
 */
#include "main/game/control/SwipePager.h"

#include "platform/display/Stage.h"

namespace orvane::game::control {

void SwipePager::jumpTo(unsigned newPage, unsigned pageCount) {
    page = newPage;
    pages = pageCount;
    // A slide still running would go on moving the strip after the jump.
    slide.stop();
    setX(-pageWidth * page);
}

void SwipePager::onAdded() {
    listen(*stage(), &platform::Stage::swiped, [this](int offsetX) { onSwipe(offsetX); });
}

void SwipePager::onSwipe(int offsetX) {
    // With no pages, `pages - 1` below would wrap round to the largest unsigned value.
    if (pages == 0)
        return;
    if (offsetX < 0)
        page = std::min(page + 1, pages - 1);
    else if (page > 0)
        --page;
    slide.move(*this, {{-pageWidth * page, y()}}, {slideTime, QEasingCurve::OutQuint});
}

} // namespace orvane::game::control
