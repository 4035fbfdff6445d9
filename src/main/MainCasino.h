#pragma once

#include "libs/core/Crypt.h"
#include "libs/core/ext/LoadXML.h"
#include "main/manage/ManageResource.h"
#include "platform/display/Clip.h"

namespace orvane {

/// The root of the casino module. It logs in, switches between the lobby and the table screens, and sends
/// its host `AppEvent::CLOSE_GAME` when the player leaves. Taking it out of the display tree ends the
/// session.
class MainCasino : public platform::Clip {
    Q_OBJECT

public:
    MainCasino();
    ~MainCasino() override;

    /// Fills the design space beneath everything else, in place of any earlier fill.
    void setBackground(QRgb colour);

    /// Starts the module, once. Of the objects in `configuration`, a later one overrides an earlier one.
    void initCasino(const QJsonArray& configuration,
                    const libs::Crypt::Substitutions& substitutions = libs::Crypt::defaultSubstitutions);

    /// The session's state; it exists from `initCasino` on.
    manage::ManageResource& resource() { return *manageResource; }

private:
    void onRemoved() override;

    void readConfiguration(const QJsonValue& object, const libs::Crypt::Substitutions& substitutions);
    void hdlLanguage(const libs::EventLoad& event);
    void logIn();
    void hdlSession(const QString& session, const QString& sid, const QString& alias);
    void hdlMobileConfig(const QString& list);

    void loadLobby();
    void dropLobby();
    /// Takes copies: the lobby that sends them is dropped first.
    void hdlJoinGame(QString gameId, QString gameType, QString minBet, QString maxBet);
    void hdlLobbyExit();
    void loadGame(QString gameId, QString gameType);
    void hdlBackLobby();
    void dropTable();

    void showSpinner(bool shown);

    std::unique_ptr<manage::ManageResource> manageResource;
    QQuickItem* shFill = nullptr;
    libs::LoadXML languageLoader;
    QMetaObject::Connection statusLog;
    bool isConfigured = false;
    platform::Timer warmUp{scope()};
};

} // namespace orvane
