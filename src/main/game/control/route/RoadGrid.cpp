/*
 * Draws a road on two layers: steady holds the resting cells, and lifted is one cell large and
 * fades. setCells fills the first and empties the second. blinkLatest takes the latest cell, or
 * just its first mark, out of steady and shows it on lifted at the same spot.
 */
#include "main/game/control/route/RoadGrid.h"

#include "platform/display/Art.h"
#include "platform/display/Sprite.h"

#include <algorithm>

namespace orvane::game::control {

using namespace platform;

// Paints the cells it holds, shifted by an offset, and is hidden while it has none.
class RoadGrid::Layer : public Sprite {
public:
    explicit Layer(qreal pitch) : pitch(pitch) { setVisible(false); }

    void show(RoadCells newCells, qreal newOffset) {
        cells = std::move(newCells);
        offset = newOffset;
        setVisible(!cells.empty());
        repaint();
    }

    RoadCells cells;
    qreal offset = 0;

private:
    void paint(QPainter& painter) const override {
        const QFont font = art::font(qRound(pitch * 0.6), true);
        const qreal margin = pitch / 8;
        for (const RoadCell& cell : cells) {
            const QRectF box(offset + cell.column * pitch, cell.row * pitch, pitch, pitch);
            // Cells wholly outside the window are not drawn.
            if (!box.intersects(boundingRect()))
                continue;
            for (const Mark& mark : cell.marks)
                drawPicture(painter, art::picture("main/game/control/" + mark.picture), box);
            if (!cell.label.isEmpty())
                drawFittedText(painter, cell.label, box.adjusted(margin, 0, -margin, 0), font,
                               cell.labelColor);
        }
    }

    qreal pitch;
};

RoadGrid::RoadGrid(qreal pitch, Keep keep)
    : pitch(pitch), keep(keep), lifted(add<Layer>(pitch)), steady(add<Layer>(pitch)) {
    lifted.setSize({pitch, pitch});
}

void RoadGrid::setCells(RoadCells cells) {
    // Ends the fade of the old road's cell before the new road is shown.
    blink.stop();
    lifted.show({}, 0);

    int columns = 0;
    for (const RoadCell& cell : cells)
        columns = std::max(columns, cell.column + 1);
    // With Keep::Right, 30 columns of 20 in a window of 500 give an offset of -100; a road that
    // fits stays at 0.
    steady.show(std::move(cells), keep == Keep::Right ? std::min(width() - columns * pitch, 0.0) : 0);
}

const RoadCells& RoadGrid::cells() const {
    return steady.cells;
}

qreal RoadGrid::offset() const {
    return steady.offset;
}

void RoadGrid::blinkLatest(Blink what) {
    RoadCells rest = steady.cells;
    const auto latest = std::ranges::find(rest, true, &RoadCell::lastCode);
    if (latest == rest.end())
        return;

    // Has to come before at(0) below, which overwrites the cell's column and row.
    lifted.setPosition({offset() + latest->column * pitch, latest->row * pitch});
    if (what == Blink::WholeCell) {
        // The layer itself stands at the cell's place, so the cell is drawn at its origin.
        lifted.show({latest->at(0)}, 0);
        rest.erase(latest);
    } else if (!latest->marks.isEmpty()) {
        // The other marks and the label stay on the steady layer.
        lifted.show({{.marks = {latest->marks.takeFirst()}}}, 0);
    }
    // Keeps the old offset, so the road does not shift when its last column loses its only cell.
    steady.show(std::move(rest), offset());

    constexpr int fades = 4;
    constexpr qreal faded = 0.3;
    // An earlier fade may have left the layer partly transparent.
    lifted.setOpacity(1);
    // Four runs of 500 ms fill blinkTime.
    blink.fade(lifted, faded, {.duration = blinkTime / fades, .runs = fades}, [this] { lifted.show({}, 0); });
}

void RoadGrid::geometryChange(const QRectF& now, const QRectF& before) {
    Clip::geometryChange(now, before);
    steady.setSize(now.size());
}

} // namespace orvane::game::control
