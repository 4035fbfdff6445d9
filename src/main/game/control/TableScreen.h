#pragma once

#include "main/game/control/GameCountDown.h"
#include "main/game/control/GameInfoPanel.h"
#include "main/game/control/GameTopPanelControl.h"
#include "main/game/control/SetupPanel.h"
#include "main/game/control/bet/BettingDesk.h"
#include "main/game/control/report/RecentBetPanel.h"
#include "main/game/control/report/TopRecentBetControl.h"
#include "main/game/control/video/VideoPanel.h"

namespace orvane::game::control {

/// What all table screens do alike: the link, the shared panels and their commands, music, and the start
/// and stop of betting. A game lays out its panels in `buildPanels` and answers the round's events.
///
/// The casino root adds a screen to the tree and then calls `setResource` and `initView`.
class TableScreen : public Clip {
    Q_OBJECT

public:
    using Clip::Clip;

    void setResource(manage::ManageResource& bag);
    void initView();

signals:
    /// Back was pressed, or the app went to the background.
    void eBackLobby();
    void eConnectSuccess();

protected:
    /// Adds each shared panel and the game's own, from the bottom up.
    virtual void buildPanels() = 0;
    virtual BettingDesk::Rules deskRules() const = 0;
    /// Asks the server for what the screen needs, and subscribes to what only this game hears.
    virtual void joinTable();

    virtual void onStartBetting(unsigned seconds);
    virtual void onStopBetting();
    /// Comes a second after the count-down showed 0, unless betting was stopped before.
    virtual void onCountDownEnd();
    /// A result came while a window was open: its stop came late or was lost, and the window ends as at a
    /// stop.
    virtual void onResultInWindow() { onStopBetting(); }
    virtual void onTableStatus(const fms::GameInfo& info) = 0;
    virtual void onGameResult(const QString& result) = 0;
    virtual void onMemberResult(const QString& result);
    /// The end of a round: keeps its bets for Rebet and clears the table.
    virtual void resetPanel();
    virtual bool repeatsMusic() const { return true; }

    // The shared panels. Each screen has its own names for them.
    void addTopBar(const QString& name);
    void addInfoPanel(const QString& name);
    /// The switches with the line picker; it comes after `addVideo`.
    void addSetupPanel(const QString& name);
    void addVideo(const QString& name, QRectF box);
    void addBetStatus(const QString& name, QPointF at);
    void addStatusLine(const QString& name, QPointF at);
    void addCountDown(const QString& name, QPointF at);
    void addReport(const QString& name);
    void addAlert(const QString& name);
    // The panels that a game makes and places itself, since their class or place differs.
    void use(SetupPanel& panel);
    void use(TopRecentBetControl& button);
    void use(BetControlPanel& bar);
    void use(ChipPanel& panel) { chipPanel = &panel; }
    void use(BetPlace& surface) { betPlace = &surface; }

    /// Takes the bag's bet range: its maximum for the limits, and its minimum for the default chip.
    void applyBetRange();
    /// Shows the table's name and game numbers in the info panel.
    void viewTableInfo(const fms::GameInfo& info);
    void showStatus(const QString& key);
    /// Shows what the player won or lost in the round, and chooses the cue for it.
    void viewGameResultMessage(const QString& memberResult);
    /// Plays "Win" or "Lose", if the round has brought either.
    void playResultCue();
    /// Asks for the round's wins and losses, which then fly on the spots.
    void askWinLose();

    manage::ManageResource& resource() const { return *manageResource; }
    fms::FMSConnection& link() const { return *manageResource->fmsConnection; }
    SoundManager& sounds() const { return manageResource->sounds; }
    BettingDesk& desk() const { return *bettingDesk; }

    void onRemoved() override;

    GameTopPanelControl* topBar = nullptr;
    GameInfoPanel* infoPanel = nullptr;
    VideoPanel* video = nullptr;
    GameStatusMessage* statusLine = nullptr;
    GameCountDown* countDown = nullptr;
    panel::Message* alert = nullptr;
    BetPlace* betPlace = nullptr;
    /// The status text for a round in which the player had no bet.
    QString noBetKey = "NoBetPlace";

private:
    void loadSound();
    void subscribe();
    void onTopCommand(TopCommand command);
    void onSoundCommand(SoundCommand command);
    void playMusic();

    manage::ManageResource* manageResource = nullptr;
    SetupPanel* setupPanel = nullptr;
    GameInfoBetStatus* betStatus = nullptr;
    RecentBetPanel* report = nullptr;
    BetControlPanel* betControl = nullptr;
    ChipPanel* chipPanel = nullptr;
    std::unique_ptr<BettingDesk> bettingDesk;
    QString sndResult;
};

} // namespace orvane::game::control
