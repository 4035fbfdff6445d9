#pragma once

#include "platform/display/Clip.h"
#include "platform/display/Tween.h"

namespace orvane::game::control {

/// A strip that slides sideways by whole pages, on swipes anywhere on the stage. Its parent clips it.
class SwipePager : public platform::Clip {
public:
    SwipePager(qreal pageWidth, Millis slideTime) : pageWidth(pageWidth), slideTime(slideTime) {}

    /// Without a slide. With no pages, swipes are not handled.
    void jumpTo(unsigned page, unsigned pageCount);
    unsigned currentPage() const { return page; }
    unsigned totalPage() const { return pages; }

private:
    void onAdded() override;
    void onSwipe(int offsetX);

    qreal pageWidth;
    Millis slideTime;
    unsigned page = 0;
    unsigned pages = 0;
    platform::Tween slide{scope()};
};

} // namespace orvane::game::control
