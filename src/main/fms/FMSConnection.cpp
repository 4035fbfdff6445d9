/*
 * Turns method calls into remote calls on two connections, a main one for the session and the
 * lobby and a second one for the joined table. `connectConnection` must come first, as it stores
 * the server address, user and session that `initConnectID` and later calls send. Answers do not
 * return to the caller; they arrive as messages and leave as signals. The bet methods differ only
 * in the remote name and the last argument, and share `placeBet` for the rest.
 */
#include "main/fms/FMSConnection.h"

#include "libs/core/Numbers.h"
#include "main/fms/Arguments.h"
#include "main/fms/Payloads.h"

namespace orvane::fms {

namespace {

// What every login states.
const QString userType = "MEMBER";
const QString betLtd = "0";
const QString langCode = "E";
const QString versionNo = "0";
const QString forceReload = "0";
constexpr bool isMain = false;
const QString siteName = "localhost";
const QString ncName = "localhost";
const QString ipConfig = "0.0.0.0";
const QString countryCode = "HK";
const QString loginType = "3";

const QString mainApplication = "0";
constexpr int recentBetsPerPage = 10;

} // namespace

void FMSConnection::connectConnection(const QString& host, const QString& user, const QString& password,
                                      const QString& casino, const QString& hostSession) {
    rtmp = "rtmp://" + host + '/';
    userId = user;
    casinoId = casino;
    session = hostSession;
    ncConnection = open(mainApplication,
                        {userType, userId, password, betLtd, session, langCode, versionNo, forceReload,
                         isMain, siteName, casinoId, ncName, ipConfig, countryCode, loginType, parentSid});
    bindMainMessages();
}

void FMSConnection::initConnectID(const QString& tableId) {
    // The old room is let go before `gameId` changes, so that none of its messages can be taken
    // for the new table's.
    ncConnectID.reset();
    gameId = tableId;
    ncConnectID = open(gameId, {userType, userId, session, parentSid});
    bindTableMessages();
}

std::unique_ptr<FMSConnection::Connection> FMSConnection::open(const QString& application,
                                                               const QVariantList& arguments) {
    auto connection = std::make_unique<Connection>();
    // Both connections report through the same signal, so a listener cannot tell from the code
    // which one it concerns.
    connect(connection.get(), &Connection::statusChanged, this, &FMSConnection::eConnectionStatus);
    connection->open(rtmp + application, arguments);
    return connection;
}

void FMSConnection::callMain(const QString& name, const QVariantList& arguments) {
    // Without a connection the call is dropped silently, and no answer will follow. `callTable`
    // does the same while no table is joined.
    if (ncConnection)
        ncConnection->call(name, arguments);
}

void FMSConnection::callTable(const QString& name, const QVariantList& arguments) {
    if (ncConnectID)
        ncConnectID->call(name, arguments);
}

FMSConnection::Connection::Handler FMSConnection::whenGood(TextHandler handler) {
    return [this, handler = std::move(handler)](const Arguments& arguments) {
        const QString answer = arguments.text();
        // The first character is the status, and '0' means good. The token is checked separately
        // because "0TokenInvalid" would pass `checkResult`. The handler receives the answer with
        // its status character still in front.
        if (!checkTokenInvalid(answer) && checkResult(answer))
            handler(answer);
        else
            emit eConnectionStatus(answer);
    };
}

QString FMSConnection::getTableTypeById(unsigned id) const {
    QString gameType;
    for (const TableRecord& table : tableArray) {
        // Ids are compared as numbers. The loop runs on after a match, so the last of several
        // equal ids decides.
        if (libs::toUInt(table.gameId) == id)
            gameType = table.gameType;
    }
    return gameType;
}

void FMSConnection::getMobileConfig() {
    callMain("getConfigMobile", {session});
}

void FMSConnection::getServerTime() {
    callMain("getServerDate", {session});
}

void FMSConnection::setFilterData(const QString& filterText) {
    filterArray = payload::filterEntries(filterText);
}

void FMSConnection::getTableList(const QString& filterText) {
    // The filter stays on this side: it is stored in the link, and the request below does not
    // carry it.
    setFilterData(filterText);
    callMain("getTableListByAccount", {session, "", casinoId});
}

void FMSConnection::getDealerImage() {
    callMain("callGetDealerImg", {session});
}

void FMSConnection::getTableRoute() {
    // Works from the stored table list, so nothing is asked while that list is empty.
    for (const TableRecord& table : std::as_const(tableArray)) {
        // Both baccarat types share one remote method, ending in "_Bac"; any other type uses its
        // own code, so "DT" calls "getAllTableRoutesbyTable_DT".
        const bool isBacarat = table.gameType == "BA" || table.gameType == "BI";
        callMain("getAllTableRoutesbyTable_" + (isBacarat ? "Bac" : table.gameType), {session, table.gameId});
    }
}

void FMSConnection::getMinMaxBetRange() {
    callMain("getMinMaxBetRange", {session});
}

void FMSConnection::getMemberInfo() {
    callMain("getPersonInfo", {session});
}

void FMSConnection::getCurrency() {
    callMain("getAccInfoByUserN", {session, userId});
}

void FMSConnection::getAMT(const QString& tableId) {
    callTable("currUserBetAmt", {session, tableId});
}

void FMSConnection::getAskRoute(const QString& type) {
    callTable("askRoute", {session, type});
}

void FMSConnection::getRecentBet(unsigned page) {
    callTable("getRecentBet", {gameId, session, langCode, page, recentBetsPerPage});
}

void FMSConnection::getWinLoseAMT(const QString& tableId) {
    callTable("getTotalWLRoom", {session, tableId, -1});
}

void FMSConnection::getRouletteMinMax() {
    callTable("getUserMinMax", {session, gameId, ""});
}

void FMSConnection::placeBet(const QString& name, const QString& codes, const QString& amounts,
                             const QVariant& last) {
    // The order names the round held in `gameInfo` at the moment of sending. Codes and amounts
    // pair up by position: "1,2" with "100,50" puts 100 on spot 1 and 50 on spot 2.
    callTable(name, {session, "0", gameInfo.gameSet, gameInfo.gameNo, codes, amounts, last});
}

void FMSConnection::getMemberBetBacarat(const QString& codes, const QString& amounts) {
    placeBet("placeBet", codes, amounts);
}

void FMSConnection::getMemberBetBacaratIns(const QString& codes, const QString& amounts) {
    placeBet("placeBet_BaI", codes, amounts);
}

void FMSConnection::getMemberBetInsurance(const QString& codes, const QString& amounts) {
    placeBet("PlaceBetInsurance", codes, amounts);
}

void FMSConnection::getMemberBetDragonTiger(const QString& codes, const QString& amounts) {
    placeBet("placeBet_DT", codes, amounts);
}

void FMSConnection::getMemberBetSedie(const QString& codes, const QString& amounts) {
    placeBet("placeBet_SD", codes, amounts);
}

void FMSConnection::getMemberBetHoloCrab(const QString& codes, const QString& amounts) {
    placeBet("placeBet_HC", codes, amounts);
}

void FMSConnection::getMemberBetRoulette(const QString& codes, const QString& amounts) {
    // Roulette sends 1 as the last argument, where the other games send the default, false.
    placeBet("placeBet_RO", codes, amounts, 1);
}

} // namespace orvane::fms
