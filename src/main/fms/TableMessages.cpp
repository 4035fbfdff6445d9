// The link's handlers for the table connection. Each publishes last, since a listener may destroy the link.

#include "libs/core/Utilities.h"
#include "main/fms/Arguments.h"
#include "main/fms/FMSConnection.h"
#include "main/fms/Payloads.h"

namespace orvane::fms {

using namespace libs;

namespace {

// One row ties a table type to the GameInfo member that reads its status text. hdlTableStatus
// looks the row up by gameType and calls refill through the member pointer, so a new table type
// needs a row here and no new branch there.
struct StatusReader {
    const char* gameType;
    void (GameInfo::*refill)(const QString& status, const QString& tableId);
    bool hasFutureRoutes;
};

// BA and BI share one reader. A type without a row leaves gameInfo as it was.
constexpr StatusReader statusReaders[] = {
    {"BA", &GameInfo::setGameInfoBA, true},  {"BI", &GameInfo::setGameInfoBA, true},
    {"DT", &GameInfo::setGameInfoDT, true},  {"SD", &GameInfo::setGameInfoSD, false},
    {"RO", &GameInfo::setGameInfoRO, false}, {"HC", &GameInfo::setGameInfoHC, false},
};

} // namespace

// Fills the name-to-handler map of the connection's client object, so ncConnectID must be set
// before this runs.
void FMSConnection::bindTableMessages() {
    auto& clientObjID = ncConnectID->client;

    clientObjID["confirmedConnection"] = [this](const Arguments& in) { hdlConfirmedConnection(in.text()); };
    clientObjID["setExchangeRate"] = [this](const Arguments& in) { exchangeRate = toNumber(in.text()); };
    // Both messages carry the status text first and the table id second, so a result refreshes
    // gameInfo just as a status does.
    for (const char* name : {"setBetStatus", "showResult"})
        clientObjID[name] = [this](const Arguments& in) { hdlTableStatus(in.text(0), in.text(1)); };
    clientObjID["setAskVirtualRoute"] = [this](const Arguments& in) {
        hdlFutureRoute(in.text(0), in.text(1));
    };
    clientObjID["setAskRoute"] = whenGood([this](const QString& text) {
        gameInfo.setAskRoute(text);
        emit eAskRouteID(gameInfo);
    });
    bindRoundMessages();
    bindBetMessages();
}

void FMSConnection::bindRoundMessages() {
    auto& clientObjID = ncConnectID->client;

    clientObjID["startBet"] = [this](const Arguments& in) {
        emit eStartStopGameID(
            {StartStop::Type::StartGame, QString::number(toUInt(in.text(0))), in.seconds(1)});
    };
    clientObjID["stopBet"] = [this](const Arguments&) {
        emit eStartStopGameID({StartStop::Type::StopGame, "0"});
    };
    // The signal takes the two numbers in the reverse of their message order: argument 1 goes
    // first, then argument 0.
    for (const char* name : {"setCardResult", "setCardResultDelay"})
        clientObjID[name] = [this](const Arguments& in) {
            emit eCardID(in.integer(1), in.integer(0), "cardDelay");
        };
    clientObjID["startBetInsurance"] = [this](const Arguments& in) {
        emit eStartInsurance(payload::insurance(in.text(0), in.seconds(1)));
    };
    clientObjID["stopBetInsurance"] = [this](const Arguments& in) {
        if (in.text() == "0")
            emit eStopInsurance();
    };
    clientObjID["startAniXocDia"] = [this](const Arguments& in) {
        emit eSedieAnimation("Start", in.seconds(0));
    };
    clientObjID["stopAniXocDia"] = [this](const Arguments&) { emit eSedieAnimation("Stop", 0); };
    clientObjID["startBetMemberLobby"] = [this](const Arguments& in) {
        emit eSedieClient(payload::bowlSide(in.text()));
    };
    // gameId is read when a result arrives, not at binding, so the parser gets the type of the
    // table that is current then.
    clientObjID["showGameResult"] = whenGood([this](const QString& text) {
        emit eGameResultID(payload::gameResult(text, getTableTypeById(toUInt(gameId))));
    });
}

void FMSConnection::bindBetMessages() {
    auto& clientObjID = ncConnectID->client;

    // Both limits come in one text, split at the underscore: "20_5000" gives 20 and 5000.
    clientObjID["setUserMinMax"] = [this](const Arguments& in) {
        const auto limit = [&](int field) {
            return numberText(toNumber(in.text().section('_', field, field)));
        };
        emit eRouletteBetRange(limit(0), limit(1));
    };
    clientObjID["setPlaceBet"] = [this](const Arguments& in) { hdlPlaceBet(in.text()); };
    clientObjID["setPlaceBetAmt"] = [this](const Arguments& in) {
        if (const auto list = payload::betAmtList(in.text()))
            emit eBetAmtID(*list);
    };
    clientObjID["currentBetPool"] = [this](const Arguments& in) {
        emit eBetPool(payload::betPool(in.text()));
    };
    // White space goes first, so that mid(1) cuts the leading character of the reply and not a
    // blank: " 0250" becomes "0250", then "250".
    clientObjID["memberCurrWinLose"] = whenGood([this](const QString& text) {
        getMemberInfo();
        emit eMemberResultID(Utilities::removeWhiteSpace(text).mid(1));
    });
    clientObjID["setTotalWLRoom"] = [this](const Arguments& in) {
        if (const auto list = payload::winLoseList(in.text()))
            emit eWinLoseAmt(*list);
    };
    clientObjID["setRecentBet"] = [this](const Arguments& in) { emit eRecentBetID(in.text()); };
}

void FMSConnection::hdlConfirmedConnection(const QString& text) {
    if (!checkResult(text))
        return;
    callTable("getExchange", {session, userId});
    callTable("getBetStatus", {gameId, session});
    callTable("getCardResult", {session});
}

// A bad token or a failed result is published as a connection status and leaves gameInfo
// untouched. Otherwise the type found for tableId picks the reader, and eGameRouteID goes out even
// when no row matched.
void FMSConnection::hdlTableStatus(const QString& text, const QString& tableId) {
    if (checkTokenInvalid(text) || !checkResult(text)) {
        emit eConnectionStatus(checkTokenInvalid(text) ? "TokenInvalid" : text);
        return;
    }
    const auto* reader = std::ranges::find(statusReaders, getTableTypeById(toUInt(tableId)),
                                           [](const StatusReader& each) { return QString(each.gameType); });
    if (reader != std::end(statusReaders)) {
        if (reader->hasFutureRoutes) {
            callTable("askVirtualRoute", {session, "1"});
            callTable("askVirtualRoute", {session, "2"});
        }
        getAMT(gameId);
        (gameInfo.*reader->refill)(text, tableId);
    }
    emit eGameRouteID(gameInfo);
}

// Stores the reply under its type, but announces only types 1 and 2, the two that hdlTableStatus
// asks for. The signal gets its own QString, which stays valid if a listener destroys the link and
// gameInfo with it.
void FMSConnection::hdlFutureRoute(const QString& reply, const QString& type) {
    gameInfo.setFutureRoute(type, reply);
    if (type == "1" || type == "2")
        emit eFutureRouteID(type, QString(type == "1" ? gameInfo.futureType1 : gameInfo.futureType2));
}

// The token test comes first, so an invalid token ends as a connection status and never as a
// refused bet. A refusal loses its first character: "1Closed" is published as "Closed".
void FMSConnection::hdlPlaceBet(const QString& text) {
    if (checkTokenInvalid(text)) {
        emit eConnectionStatus(text);
    } else if (checkResult(text)) {
        getMemberInfo();
        emit eMemberBetStatusID("BetSuccess");
    } else {
        emit eMemberBetStatusID(text.mid(1));
    }
}

} // namespace orvane::fms
