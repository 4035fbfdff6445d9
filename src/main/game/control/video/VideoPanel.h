#pragma once

#include "main/game/control/Kit.h"
#include "main/game/control/video/LiveStream.h"
#include "main/panel/Preloader.h"

namespace orvane::game::control {

/// The dealer's live video in its frame, with a spinner while it buffers.
class VideoPanel : public Clip {
    Q_OBJECT

public:
    VideoPanel();

    void initVideo(qreal width, qreal height);
    void setVideoName(const QString& name) { videoName = name; }
    /// Starts the first line of the list, if it has one.
    void setVideoChannel(const HashData& hash, const QString& lineList);
    void changeChannel(const QString& address);
    void refreshVideo();

    /// The id of the line that it started on.
    QString channelID;

signals:
    void eVideoDelay(orvane::Millis delay);

private:
    LiveStream& player = mount<LiveStream>("player");
    panel::Preloader& spinner = mount<panel::Preloader>("spinner");
    QString videoName;
    std::optional<QString> videoUrl;
};

} // namespace orvane::game::control
