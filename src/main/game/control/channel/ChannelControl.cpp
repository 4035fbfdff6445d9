#include "main/game/control/channel/ChannelControl.h"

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
    qreal y = 0;
    for (const VideoLine& line : lines) {
        const auto& row = list->place<ChannelItem>(line.videoId, {0, y}, line.videoName);
        connect(&row.button, &Button::tapped, this, [this, line] {
            showList(false);
            lbName.setText(line.videoName);
            emit eChannelSelected(line.videoUrl);
        });
        y -= rowPitch;
    }
    showList(false);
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
