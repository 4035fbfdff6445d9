#pragma once

#include "main/game/control/route/RoadCell.h"
#include "platform/display/Clip.h"
#include "platform/display/Tween.h"

namespace orvane::game::control {

/// The window of a road. It paints all its cells as one image and cuts off what lies outside its size;
/// the paper and the grid lines beneath are art.
class RoadGrid : public platform::Clip {
public:
    /// Which end of a road stays in view when it is wider than the window.
    enum class Keep { Left, Right };
    enum class Blink { WholeCell, FirstMark };
    static constexpr Millis blinkTime = 2s;

    explicit RoadGrid(qreal pitch, Keep keep = Keep::Left);

    /// Replaces the drawing, and ends any blinking.
    void setCells(RoadCells cells);
    /// What is drawn steadily, which leaves out what blinks or has blinked.
    const RoadCells& cells() const;
    /// How far the drawing is moved to keep its right end in view: 0 or less.
    qreal offset() const;

    /// Lets the cell with `lastCode` blink for `blinkTime` and then hides it until the next drawing.
    void blinkLatest(Blink what);
    bool isBlinking() const { return blink.isActive(); }

private:
    class Layer;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    qreal pitch;
    Keep keep;
    Layer& lifted;
    Layer& steady;
    platform::Tween blink{scope()};
};

} // namespace orvane::game::control
