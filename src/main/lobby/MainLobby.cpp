/*
 * Connects the server link to the three panels of the lobby. `setManageResource` starts a chain:
 * it asks for the table list, the list is drawn, and `onTablesDrawn` then asks for the images, bet
 * ranges and roads that fill the tiles. The arrival of the bet ranges ends the chain with
 * `eDrawLobbyComplete`. The handlers read `manageResource`, so that call must come before any of
 * them runs.
 */
#include "main/lobby/MainLobby.h"

#include "libs/core/ext/LoadIMG.h"
#include "libs/json/JSONFormat.h"
#include "main/lobby/panel/LobbyTableControl.h"
#include "main/lobby/panel/LobbyTopControl.h"
#include "main/lobby/panel/filter/LobbyFilterControl.h"
#include "main/manage/ManageResource.h"

namespace orvane::lobby {

using fms::FMSConnection;

MainLobby::MainLobby()
    : Clip("main/lobby/MainLobby"), lobbyTopControl(place<LobbyTopControl>("lobbyTopControl", {5, 5})),
      lobbyTableControl(place<LobbyTableControl>("lobbyTableControl", {5, 90})),
      lobbyFilterControl(place<LobbyFilterControl>("lobbyFilterControl", {5, 555})) {
    setObjectName("mainLobby");
    connect(&lobbyTopControl, &LobbyTopControl::eLobbyExit, this, &MainLobby::eLobbyExit);
    connect(&lobbyTableControl, &LobbyTableControl::eDrawTableComplete, this, &MainLobby::onTablesDrawn);
    connect(&lobbyTableControl, &LobbyTableControl::eJoinGame, this, &MainLobby::eJoinGame);
    connect(&lobbyFilterControl, &LobbyFilterControl::eFilterType, this, &MainLobby::viewLobbyFilter);
}

void MainLobby::setManageResource(manage::ManageResource& resource) {
    // Stored first, because `listenToLink` below takes the link from it.
    manageResource = &resource;
    lobbyTopControl.viewStatus(resource.hash.lookupString("msgWelcome"));
    lobbyTableControl.setManageResource(resource);
    lobbyFilterControl.setLanguage(resource.lang);
    lobbyFilterControl.viewFilter(resource.filter);

    if (const QString policy = resource.getConfig("fileDomain"); !policy.isEmpty())
        libs::LoadIMG::loadPolicyFile(policy);
    resource.fmsConnection->getTableList(resource.filter);
    listenToLink();
}

void MainLobby::viewLobbyFilter(const QString& type) {
    // No type becomes "ALL", and "ba" becomes "BA". The panels get this upper-case form, while the
    // status text is looked up by the type as it was given.
    const QString chosen = type.isEmpty() ? "ALL" : type.toUpper();
    lobbyTopControl.viewStatus(manageResource->hash.lookupString(chosen == "ALL" ? "msgWelcome" : type));
    lobbyTableControl.viewFilterTable(chosen);
    lobbyFilterControl.setActiveFilter(chosen);
}

void MainLobby::listenToLink() {
    const FMSConnection& link = *manageResource->fmsConnection;
    // The table limit is read when a list arrives, not when the listener is attached, so a later
    // change to it counts.
    listen(link, &FMSConnection::eTableList, [this](const QList<fms::TableRecord>& tables) {
        lobbyTableControl.viewTableList(tables, manageResource->tableLimit);
    });
    listen(link, &FMSConnection::eStartStopGame,
           [this](const fms::StartStop& record) { hdlStartStop(record); });
    listen(link, &FMSConnection::eDealerImage,
           [this](const QList<fms::DealerImage>& images) { lobbyTableControl.viewDealerImage(images); });
    listen(link, &FMSConnection::eUpdateDealerImage, [this](const QString& tableId, const QString& address) {
        lobbyTableControl.updateDealerImage(tableId, address);
    });
    listen(link, &FMSConnection::eBetRange, [this](const QString& list) { hdlBetRange(list); });
    listen(link, &FMSConnection::eTableRoute,
           [this](const fms::TableRouteInfo& route) { lobbyTableControl.viewTableRoute(route); });
}

void MainLobby::onTablesDrawn() {
    FMSConnection& link = *manageResource->fmsConnection;
    link.getDealerImage();
    link.getMinMaxBetRange();
    link.getTableRoute();
    // A start or stop may have come before these tiles existed; without this they would show no
    // countdown until the next record.
    if (countDownObj)
        lobbyTableControl.viewCountDown(*countDownObj);
}

void MainLobby::hdlStartStop(const fms::StartStop& record) {
    // Kept as well as shown, so that `onTablesDrawn` can repeat it.
    countDownObj = record;
    lobbyTableControl.viewCountDown(record);
}

void MainLobby::hdlBetRange(const QString& betRangeList) {
    // A list that cannot be read changes no ranges and sends no `eDrawLobbyComplete`.
    if (const auto currencies = libs::JSONFormat::readList(betRangeList)) {
        lobbyTableControl.viewBetRange(*currencies);
        emit eDrawLobbyComplete();
    }
}

} // namespace orvane::lobby
