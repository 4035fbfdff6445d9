#pragma once

#include "main/fms/Records.h"
#include "platform/display/Clip.h"

#include <optional>

namespace orvane::manage {
class ManageResource;
}

namespace orvane::lobby {

class LobbyFilterControl;
class LobbyTableControl;
class LobbyTopControl;

/// The first screen of the casino: the tables in pages of three, between the top bar and the filter bar.
class MainLobby : public platform::Clip {
    Q_OBJECT

public:
    MainLobby();

    /// Starts the lobby: it asks the server for its tables.
    void setManageResource(manage::ManageResource& resource);
    /// Shows the tables of one game type. "ALL", no type and a type that no table has show every table.
    void viewLobbyFilter(const QString& type);

signals:
    /// The bet ranges have arrived, so a table can be joined.
    void eDrawLobbyComplete();
    void eJoinGame(const QString& gameId, const QString& gameType, const QString& minBet,
                   const QString& maxBet);
    void eLobbyExit();

private:
    void listenToLink();
    void onTablesDrawn();
    void hdlStartStop(const fms::StartStop& record);
    void hdlBetRange(const QString& betRangeList);

    LobbyTopControl& lobbyTopControl;
    LobbyTableControl& lobbyTableControl;
    LobbyFilterControl& lobbyFilterControl;
    manage::ManageResource* manageResource = nullptr;
    /// The latest record, for tiles that are drawn after it came.
    std::optional<fms::StartStop> countDownObj;
};

} // namespace orvane::lobby
