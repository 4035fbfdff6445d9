#pragma once

#include "main/game/control/channel/ChannelControl.h"

namespace orvane::game::control {

enum class SoundCommand { SoundOn, SoundOff, MusicOn, MusicOff };

/// The sound and music switches. A new panel is hidden and shows sound on and music off.
class SetupPanel : public Clip {
    Q_OBJECT

public:
    explicit SetupPanel(const QString& artName);

signals:
    void eSelectCommand(orvane::game::control::SoundCommand command);

private:
    void wireSwitch(const char* button, QQuickItem& offMark, SoundCommand on, SoundCommand off);
};

/// The switches together with the picker of video lines.
class GameSetupPanelControl : public SetupPanel {
    Q_OBJECT

public:
    GameSetupPanelControl();

    void setLanguage(const HashData& hash);
    void setChannel(const QString& activeId, const HashData& hash, const QString& lineList);

signals:
    void eSelectChannel(const QString& address);

private:
    ChannelControl& picker = mount<ChannelControl>("picker");
};

} // namespace orvane::game::control
