#pragma once

#include "main/game/control/Kit.h"
#include "main/game/control/channel/VideoLine.h"

namespace orvane::game::control {

/// One row of the picker's list.
class ChannelItem : public Clip {
public:
    explicit ChannelItem(const QString& name) : Clip("main/game/control/channel/ChannelItem") {
        part<TextField>("lbName").setText(name);
    }

    Button& button = part<Button>("button");
};

/// The picker of video lines. Its list opens upwards and closes by itself.
class ChannelControl : public Clip {
    Q_OBJECT

public:
    ChannelControl();

    void setVideoChannel(const HashData& hash, const QString& lineList);
    void setActiveChannel(const QString& id);

signals:
    void eChannelSelected(const QString& address);

private:
    void showList(bool open);
    int rowsAbove() const;

    TextField& lbName = part<TextField>("lbName");
    QQuickItem& iconArrow = part("iconArrow");
    std::vector<VideoLine> lines;
    Clip* list = nullptr;
    platform::Timer autoClose{scope()};
};

} // namespace orvane::game::control
