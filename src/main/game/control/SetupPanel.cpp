/*
 * Drives the sound and music switches and a picker of video lines. The state of a switch lives
 * only in the visibility of its mark; a tap flips the mark and emits the matching command, and
 * carrying it out is left to the listener.
 */
#include "main/game/control/SetupPanel.h"

namespace orvane::game::control {

SetupPanel::SetupPanel(const QString& artName) : Clip(artName) {
    part("soundIcon").setVisible(false);
    wireSwitch("btnSound", part("soundIcon"), SoundCommand::SoundOn, SoundCommand::SoundOff);
    wireSwitch("btnMusic", part("musicIcon"), SoundCommand::MusicOn, SoundCommand::MusicOff);
    setVisible(false);
}

void SetupPanel::wireSwitch(const char* button, QQuickItem& offMark, SoundCommand on, SoundCommand off) {
    // The capture refers to the mark itself and not to the parameter, so the mark must live as
    // long as the connection.
    connect(&part<Button>(button), &Button::tapped, this, [=, this, &offMark] {
        // A visible mark means off: the first tap on sound in a new panel finds the mark hidden,
        // shows it and emits `SoundOff`.
        const bool wasOff = offMark.isVisible();
        offMark.setVisible(!wasOff);
        emit eSelectCommand(wasOff ? on : off);
    });
}

GameSetupPanelControl::GameSetupPanelControl() : SetupPanel("main/game/control/GameSetupPanelControl") {
    connect(&picker, &ChannelControl::eChannelSelected, this, &GameSetupPanelControl::eSelectChannel);
}

void GameSetupPanelControl::setLanguage(const HashData& hash) {
    part<TextField>("lb").setText(hash.lookupString("lbChangeChannel"));
}

void GameSetupPanelControl::setChannel(const QString& activeId, const HashData& hash,
                                       const QString& lineList) {
    picker.setVideoChannel(hash, lineList);
    picker.setActiveChannel(activeId);
}

} // namespace orvane::game::control
