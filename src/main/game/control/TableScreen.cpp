/*
 * Joins a table's server link, its panels and its betting desk into one screen. `initView` builds
 * the panels, hands them to the desk and subscribes to the link; from then on server events drive
 * the round, from the start of betting through its stop to the results, and the panels' signals
 * become requests or sound and video commands. The panels are shared through plain pointers that
 * the add and `use` methods set, so `buildPanels` must have called those before anything reads
 * them.
 */
#include "main/game/control/TableScreen.h"

#include "libs/core/Numbers.h"
#include "platform/display/Stage.h"

namespace orvane::game::control {

using fms::FMSConnection;

// Needed before `initView`, since `resource()`, `link()` and `sounds()` all dereference this
// pointer.
void TableScreen::setResource(manage::ManageResource& bag) {
    manageResource = &bag;
    bag.startGCCycle();
}

void TableScreen::initView() {
    loadSound();
    buildPanels();
    // All six are dereferenced here, so `buildPanels` must have set each one.
    const BettingDesk::Panels panels{*betPlace, *chipPanel, *betControl, *betStatus, *statusLine, *alert};
    bettingDesk = std::make_unique<BettingDesk>(scope(), resource(), panels, deskRules());

    link().initConnectID(resource().gameId);
    // The listeners for the replies are in place before `joinTable` sends its first requests.
    subscribe();
    joinTable();
}

void TableScreen::onRemoved() {
    // A screen may be removed before it was given its bag.
    if (manageResource)
        sounds().stopAll();
}

void TableScreen::loadSound() {
    // The mute is the sound manager's, and outlives a table; a new one starts as its setup panel shows.
    sounds().setMuted(false);
    constexpr std::pair<const char*, const char*> cues[] = {
        {"StartBet", "start"}, {"StopBet", "stop"}, {"Win", "youwin"}, {"Lose", "youlose"}};
    const QString& letter = resource().lang;
    // For "G" the cue "StartBet" loads start_cn.mp3, and for "E" and "V" start.mp3; for other
    // letters only the music below is loaded.
    if (letter == "E" || letter == "V" || letter == "G") {
        for (const auto& [id, stem] : cues)
            sounds().load(id, voiceFile(stem, letter));
    }
    sounds().load("Music", soundFile("song1.mp3"));
}

void TableScreen::subscribe() {
    listen(link(), &FMSConnection::eConnectionStatus, [this](const QString& status) {
        if (status == platform::rtmp::status::connectSuccess)
            emit eConnectSuccess();
    });
    listen(link(), &FMSConnection::eCurrency, [this](const QString& code) { betStatus->viewCurrency(code); });
    listen(link(), &FMSConnection::eBalance, [this](const QString& balance, const QString& alias) {
        betStatus->viewBalance(balance);
        infoPanel->viewUserName(alias);
    });
    listen(link(), &FMSConnection::eStartStopGameID, [this](const fms::StartStop& record) {
        if (record.isStart())
            onStartBetting(record.second);
        else
            onStopBetting();
    });
    listen(link(), &FMSConnection::eGameRouteID, [this](const fms::GameInfo& info) { onTableStatus(info); });
    listen(link(), &FMSConnection::eGameResultID, [this](const QString& result) {
        // The window has to end before the result is noted, as it would have if the stop had come
        // in time.
        if (desk().takesBets())
            onResultInWindow();
        desk().noteGameResult();
        onGameResult(result);
    });
    listen(link(), &FMSConnection::eMemberResultID, [this](const QString& result) {
        desk().noteMemberResult();
        onMemberResult(result);
    });
    listen(link(), &FMSConnection::eRecentBetID,
           [this](const QString& reply) { report->viewRecentBet(reply); });
    listen(*stage(), &platform::Stage::deactivated, [this] { emit eBackLobby(); });
}

void TableScreen::joinTable() {
    applyBetRange();
    link().getCurrency();
    link().getMemberInfo();
    // The answers to `askWinLose` arrive here.
    listen(link(), &FMSConnection::eWinLoseAmt, [this](const QString& list) { desk().viewWinLose(list); });
}

void TableScreen::onStartBetting(unsigned seconds) {
    if (video)
        video->refreshVideo();
    // The last round's cue must not sound again if this round brings none.
    sndResult.clear();
    sounds().play("StartBet");
    countDown->doStart(seconds);
    desk().openWindow();
}

// The window is tested before `closeWindow` ends it, so a stop that follows `onCountDownEnd` does
// not show the status again.
void TableScreen::onStopBetting() {
    // Servers often stop betting before the count-down has run out, and then its end never comes.
    if (desk().isWindowOpen() && !desk().wasAnswered())
        showStatus("INFOStopBetting");
    sounds().play("StopBet");
    // A stopped count-down does not emit `eFinish`, so `onCountDownEnd` does not follow this.
    countDown->doStop();
    desk().askConfirmedAmounts();
    desk().closeWindow();
}

// The count-down has already stopped itself by now, and the stop cue is left to `onStopBetting`.
void TableScreen::onCountDownEnd() {
    if (!desk().wasAnswered())
        showStatus("INFOStopBetting");
    desk().askConfirmedAmounts();
    desk().closeWindow();
}

void TableScreen::onMemberResult(const QString& result) {
    viewGameResultMessage(result);
}

void TableScreen::resetPanel() {
    sndResult.clear();
    statusLine->viewStatus({});
    // The bets must be saved before `resetRound` clears them.
    desk().saveForRebet();
    desk().resetRound();
}

void TableScreen::addTopBar(const QString& name) {
    topBar = &place<GameTopPanelControl>(name, {5, 5});
    topBar->setLanguage(resource().hash);
    listen(*topBar, &GameTopPanelControl::eSelectCommand,
           [this](TopCommand command) { onTopCommand(command); });
}

void TableScreen::addInfoPanel(const QString& name) {
    infoPanel = &place<GameInfoPanel>(name, {200, 128});
    infoPanel->setLanguage(resource().hash);
}

void TableScreen::addSetupPanel(const QString& name) {
    auto& panel = place<GameSetupPanelControl>(name, {200, 80});
    panel.setLanguage(resource().hash);
    // The current line is read from `video`, so the video panel must exist by now.
    panel.setChannel(video->channelID, resource().hash, resource().fmsVideo);
    listen(panel, &GameSetupPanelControl::eSelectChannel,
           [this](const QString& address) { video->changeChannel(address); });
    use(panel);
}

void TableScreen::addVideo(const QString& name, QRectF box) {
    video = &place<VideoPanel>(name, box.topLeft());
    video->initVideo(box.width(), box.height());
    video->setVideoName(resource().getConfig(resource().gameId + resource().gameType));
    video->setVideoChannel(resource().hash, resource().fmsVideo);
}

void TableScreen::addBetStatus(const QString& name, QPointF at) {
    betStatus = &place<GameInfoBetStatus>(name, at);
    betStatus->setLanguage(resource().hash);
}

void TableScreen::addStatusLine(const QString& name, QPointF at) {
    statusLine = &place<GameStatusMessage>(name, at);
}

void TableScreen::addCountDown(const QString& name, QPointF at) {
    countDown = &place<GameCountDown>(name, at, sounds());
    listen(*countDown, &GameCountDown::eFinish, [this] { onCountDownEnd(); });
}

void TableScreen::addReport(const QString& name) {
    report = &place<RecentBetPanel>(name, {});
    report->setLanguage(resource().hash);
    // A page request goes out here, and its reply returns through `eRecentBetID` to
    // `viewRecentBet`.
    listen(*report, &RecentBetPanel::ePage, [this](int page) { link().getRecentBet(page); });
}

void TableScreen::addAlert(const QString& name) {
    alert = &place<panel::Message>(name, {});
    alert->setLanguage(resource().hash);
}

void TableScreen::use(SetupPanel& panel) {
    setupPanel = &panel;
    listen(panel, &SetupPanel::eSelectCommand, [this](SoundCommand command) { onSoundCommand(command); });
}

void TableScreen::use(TopRecentBetControl& button) {
    button.setLanguage(resource().hash);
    listen(button, &TopRecentBetControl::eRecentBet, [this] {
        report->initialize(true);
        link().getRecentBet(1);
    });
}

void TableScreen::use(BetControlPanel& bar) {
    betControl = &bar;
    bar.setLanguage(resource().hash);
}

void TableScreen::onTopCommand(TopCommand command) {
    // Hiding the other panel first keeps the two from being open together: with the info panel
    // open, Setup closes it and opens the switches, and a second Setup closes those.
    const auto toggle = [](Clip& panel, Clip& other) {
        other.initialize(false);
        panel.initialize(!panel.isVisible());
    };
    switch (command) {
    case TopCommand::Back:
        return emit eBackLobby();
    case TopCommand::Setup:
        return toggle(*setupPanel, *infoPanel);
    case TopCommand::Info:
        return toggle(*infoPanel, *setupPanel);
    case TopCommand::Refresh:
        if (video)
            video->refreshVideo();
        return;
    }
}

void TableScreen::onSoundCommand(SoundCommand command) {
    switch (command) {
    case SoundCommand::SoundOn:
    case SoundCommand::SoundOff:
        // One call serves both cases: `SoundOff` makes the comparison true and mutes.
        return sounds().setMuted(command == SoundCommand::SoundOff);
    case SoundCommand::MusicOn:
        return playMusic();
    case SoundCommand::MusicOff:
        return sounds().stop("Music");
    }
}

void TableScreen::playMusic() {
    // The music loops because the callback calls this method again; where `repeatsMusic()` is
    // false, it is not started anew.
    sounds().play("Music", scope(), [this] {
        if (repeatsMusic())
            playMusic();
    });
}

void TableScreen::applyBetRange() {
    // The surface and the chips need numbers, while the info panel shows the bag's text unchanged.
    betPlace->setMaxBet(libs::toNumber(resource().maxBet));
    chipPanel->setChip(libs::toNumber(resource().minBet));
    infoPanel->viewMinMaxBet(resource().minBet, resource().maxBet);
}

void TableScreen::viewTableInfo(const fms::GameInfo& info) {
    infoPanel->viewTable(info.gameName);
    infoPanel->viewGame(info.gameSet, info.gameNo);
}

void TableScreen::showStatus(const QString& key) {
    statusLine->viewStatus(resource().hash.lookupString(key));
}

void TableScreen::viewGameResultMessage(const QString& memberResult) {
    // Amounts are compared as text, so they must come with two decimals: "0" would count as a win.
    // "25.50" shows the winning text followed by 25.50 and picks "Win", while "-1.00" leaves the
    // cue as it was.
    if (memberResult == "-1.00") {
        showStatus(noBetKey);
    } else if (memberResult == "0.00") {
        sndResult = "Lose";
        showStatus("ThisGameLose");
    } else {
        sndResult = "Win";
        statusLine->viewStatus(resource().hash.lookupString("ThisGameWin") + ' ' + memberResult);
    }
}

void TableScreen::playResultCue() {
    sounds().play(sndResult);
}

void TableScreen::askWinLose() {
    link().getWinLoseAMT(resource().gameId);
}

} // namespace orvane::game::control
