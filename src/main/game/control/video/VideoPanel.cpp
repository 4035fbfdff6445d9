/*
 * Shows one live stream together with a spinner, which starts on sizing and on each refresh and
 * stops once the player reports Play. A channel list and a direct address both end in
 * refreshVideo, which restarts playback from the stored address.
 */
#include "main/game/control/video/VideoPanel.h"

#include "main/game/control/channel/VideoLine.h"

namespace orvane::game::control {

VideoPanel::VideoPanel() : Clip("main/game/control/video/VideoPanel") {
    connect(&player, &LiveStream::eventVodDelay, this, &VideoPanel::eVideoDelay);
    connect(&player, &LiveStream::eventVodStatus, this, [this](LiveStream::Status status) {
        if (status == LiveStream::Status::Play)
            spinner.initialize(false);
    });
}

void VideoPanel::initVideo(qreal width, qreal height) {
    setSize({width, height});
    player.setVodWidthHeight(width, height);
    spinner.setDimention(width, height);
    spinner.initialize(true);
}

void VideoPanel::setVideoChannel(const HashData& hash, const QString& lineList) {
    const std::vector<VideoLine> lines = VideoLine::parseList(hash, lineList);
    // An empty list leaves the current stream and channelID as they were.
    if (lines.empty())
        return;
    channelID = lines.front().videoId;
    changeChannel(lines.front().videoUrl);
}

void VideoPanel::changeChannel(const QString& address) {
    videoUrl = address;
    refreshVideo();
}

// Stops the player before playing, so that a repeated call restarts the stream. Until an address
// has been set, nothing is played.
void VideoPanel::refreshVideo() {
    spinner.initialize(true);
    player.stopVOD();
    if (videoUrl)
        player.playVOD(*videoUrl, videoName);
}

} // namespace orvane::game::control
