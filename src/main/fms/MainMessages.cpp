// The link's handlers for the main connection. Each publishes last, since a listener may destroy the link.

#include "main/fms/Arguments.h"
#include "main/fms/FMSConnection.h"
#include "main/fms/Payloads.h"

#include <QPointer>

namespace orvane::fms {

// The handlers capture this object, so the client must not call them after the link is gone.
void FMSConnection::bindMainMessages() {
    auto& clientObj = ncConnection->client;

    clientObj["setSessionToken"] = [this](const Arguments& in) { hdlSessionToken(in.text()); };
    clientObj["setConfigMobile"] = [this](const Arguments& in) { emit eMobileConfig(in.text()); };
    clientObj["logMeOut"] = [this](const Arguments& in) {
        // Other reasons are ignored and do not end the session here.
        if (in.text() == "RepeatedLogin")
            emit eLogout();
    };
    clientObj["sendStatusGame"] = [this](const Arguments& in) {
        emit eGameStatus(in.text(0), in.text(1), in.text(2));
    };
    for (const char* name : {"setServerDate", "setServerDate2"})
        clientObj[name] = [this](const Arguments& in) {
            emit eServerDateTime(payload::serverDateTime(in.text()));
        };

    clientObj["setAccInfoByUserN"] =
        whenGood([this](const QString& text) { emit eCurrency(text.section('*', 2, 2)); });
    // The alias goes out as a copy, since a listener may destroy the link, and its member too,
    // while the signal is still being delivered.
    clientObj["setMemberInfo"] =
        whenGood([this](const QString& text) { emit eBalance(payload::balance(text), QString(alias)); });

    bindLobbyMessages();
}

void FMSConnection::bindLobbyMessages() {
    auto& clientObj = ncConnection->client;

    clientObj["setTableListByAccount"] = whenGood([this](const QString& text) { getTableInfo(text); });
    // The six messages share one handler; the game type comes from the stored table list, not from
    // the message name.
    for (const QString game : {"Bac", "TL", "DT", "SD", "RO", "HC"})
        clientObj["setAllTableRoutesbyTable_" + game] =
            whenGood([this](const QString& text) { setTableRoute(text); });
    clientObj["setMinMaxBetRange"] = [this](const Arguments& in) { emit eBetRange('[' + in.text() + ']'); };
    clientObj["setCounDownForMain"] = [this](const Arguments& in) {
        emit eStartStopGame({StartStop::Type::StartGame, in.text(0), in.seconds(1)});
    };
    clientObj["setStopBetForMain"] = [this](const Arguments& in) {
        emit eStartStopGame({StartStop::Type::StopGame, in.text(0)});
    };
    clientObj["receiveImgDealerUpdate"] = [this](const Arguments& in) { setDealerImageList(in.text()); };
    clientObj["updateDealerImage"] = [this](const Arguments& in) {
        const QStringList fields = in.text().split('|');
        emit eUpdateDealerImage(fields.value(0), payload::photoAddress(dealerUrl, fields.value(1)));
    };
}

// A text "s@p@u@a" gives session s, parent p, user u and alias a; missing pieces become empty
// texts. The user id is stored but not sent with the signal.
void FMSConnection::hdlSessionToken(const QString& text) {
    const QStringList fields = text.split('@');
    session = fields.value(0);
    parentSid = fields.value(1);
    userId = fields.value(2);
    alias = fields.value(3);
    emit eSession(fields.value(0), fields.value(1), fields.value(3));
}

// The list is stored before it is announced, because setTableRoute looks up ids and game types in
// it. A route that arrives before its table is listed is dropped.
void FMSConnection::getTableInfo(const QString& text) {
    const QList<TableRecord> tables = payload::tableList(text, filterArray);
    tableArray = tables;
    emit eTableList(tables);
}

void FMSConnection::setDealerImageList(const QString& text) {
    emit eDealerImage(payload::dealerImages(text, dealerUrl));
}

void FMSConnection::setTableRoute(const QString& text) {
    // A listener may destroy the link in the middle of the loop, so this is checked before each
    // signal.
    const QPointer alive(this);
    const QString tableId = payload::routeTableId(text);
    // The loop walks its own copy, which stays valid if a listener replaces the stored list or
    // destroys the link.
    const QList<TableRecord> tables = tableArray;
    for (const TableRecord& table : tables) {
        // A table listed under several filter entries has several records, and each sends its own
        // signal.
        if (alive && table.gameId == tableId)
            emit eTableRoute(payload::tableRoute(text, table.gameType));
    }
}

} // namespace orvane::fms
