/*
 * Offers the video lines in a list that opens above a button. setVideoChannel builds the rows; a
 * tap on one closes the list, shows the line's name and emits its URL, while setActiveChannel only
 * changes the name. An open list closes itself after a time, and the running timer doubles as the
 * sign that it is open.
 */
#include "main/game/control/channel/ChannelControl.h"

#include "platform/display/Stage.h"

namespace orvane::game::control {

namespace {
constexpr qreal rowPitch = 48;
constexpr Millis openTime = 5s;
} // namespace

ChannelControl::ChannelControl() : Clip("main/game/control/channel/ChannelControl") {
    connect(&part<Button>("btnHit"), &Button::tapped, this, [this] {
        if (!lines.empty())
            showList(!autoClose.isActive());
    });
}

void ChannelControl::setVideoChannel(const HashData& hash, const QString& lineList) {
    lines = VideoLine::parseList(hash, lineList);
    discard(list);
    list = &place<Clip>("list", {0, -rowPitch});
    const int perColumn = rowsAbove();
    for (int i = 0; i < std::ssize(lines); ++i) {
        const VideoLine& line = lines[i];
        const int column = i / perColumn;
        // With 5 rows to a column, index 7 goes to column 1, row 2, at x = width and y = -96.
        const QPointF at{column * width(), -(i % perColumn) * rowPitch};
        const auto& row = list->place<ChannelItem>(line.videoId, at, line.videoName);
        // The handler holds its own copy of the line, since the next call replaces `lines`.
        connect(&row.button, &Button::tapped, this, [this, line] {
            showList(false);
            lbName.setText(line.videoName);
            emit eChannelSelected(line.videoUrl);
        });
    }
    showList(false);
}

/// The list rises from the button; the lines that would pass the top of the screen stand in further
/// columns beside the first, so that every line can be picked.
int ChannelControl::rowsAbove() const {
    platform::Stage* window = stage();
    // Without a stage there is no height to measure, so all lines share one column. The minimum of
    // 1 keeps the caller from dividing by zero.
    if (!window)
        return std::max<int>(1, std::ssize(lines));
    const qreal firstTop = window->root().mapFromItem(this, {0, -rowPitch}).y();
    // With the first row's top at 200, four more rows of 48 fit above it, which makes 5.
    return std::max(1, int(firstTop / rowPitch) + 1);
}

void ChannelControl::setActiveChannel(const QString& id) {
    const auto active = std::ranges::find(lines, id, &VideoLine::videoId);
    if (active != lines.end())
        lbName.setText(active->videoName);
}

void ChannelControl::showList(bool open) {
    list->setVisible(open);
    iconArrow.setRotation(open ? 180 : 0);
    if (open)
        autoClose.start(openTime, [this] { showList(false); });
    else
        autoClose.stop();
}

} // namespace orvane::game::control
