#pragma once

#include "main/fms/GameInfo.h"
#include "main/fms/Records.h"
#include "platform/rtmp/NetConnection.h"

namespace orvane::fms {

class Arguments;

/// The link to the game server: the main connection, the joined table's connection, every remote call and
/// a signal for every message. docs/protocol.md describes what travels.
///
/// A listener may destroy the link or join another table from inside a signal. A connection that the link
/// lets go of is closed and publishes nothing more.
class FMSConnection : public QObject {
    Q_OBJECT

public:
    void connectConnection(const QString& host, const QString& user, const QString& password,
                           const QString& casino, const QString& hostSession);
    /// Opens the connection to a table's room, in place of the previous one.
    void initConnectID(const QString& tableId);
    void setDealerUrl(const QString& photoTemplate) { dealerUrl = photoTemplate; }

    // Calls on the main connection.
    void getMobileConfig();
    void getServerTime();
    void getTableList(const QString& filterText);
    void getDealerImage();
    /// Asks for the road of every listed table.
    void getTableRoute();
    void getMinMaxBetRange();
    void getMemberInfo();
    void getCurrency();

    // Calls on the table connection.
    void getAMT(const QString& tableId);
    void getAskRoute(const QString& type);
    /// Pages count from 1.
    void getRecentBet(unsigned page);
    void getWinLoseAMT(const QString& tableId);
    void getRouletteMinMax();

    // Bet orders: the codes and the amounts of the same spots, each joined by ",".
    void getMemberBetBacarat(const QString& codes, const QString& amounts);
    void getMemberBetBacaratIns(const QString& codes, const QString& amounts);
    void getMemberBetInsurance(const QString& codes, const QString& amounts);
    void getMemberBetDragonTiger(const QString& codes, const QString& amounts);
    void getMemberBetSedie(const QString& codes, const QString& amounts);
    void getMemberBetHoloCrab(const QString& codes, const QString& amounts);
    void getMemberBetRoulette(const QString& codes, const QString& amounts);

    /// The game type code that the latest table list gives a table, or an empty text.
    QString getTableTypeById(unsigned id) const;

    static bool checkResult(const QString& answer) { return answer.startsWith('0'); }
    static bool checkTokenInvalid(const QString& answer) { return answer.mid(1) == "TokenInvalid"; }

signals:
    /// The status codes of both connections, and failed answers with their status character.
    void eConnectionStatus(const QString& status);

    // From the main connection.
    void eGameStatus(const QString& first, const QString& second, const QString& third);
    void eLogout();
    void eSession(const QString& session, const QString& parentSid, const QString& alias);
    void eStartStopGame(const orvane::fms::StartStop& record);
    void eTableList(const QList<orvane::fms::TableRecord>& tables);
    void eDealerImage(const QList<orvane::fms::DealerImage>& images);
    void eUpdateDealerImage(const QString& tableId, const QString& address);
    void eTableRoute(const orvane::fms::TableRouteInfo& route);
    void eBetRange(const QString& betRangeList);
    void eCurrency(const QString& code);
    void eBalance(const QString& balance, const QString& alias);
    void eServerDateTime(const QString& dateTime);
    void eMobileConfig(const QString& configList);

    // From the table connection. `info` is the link's own record: read later, it holds what came later.
    void eGameRouteID(const orvane::fms::GameInfo& info);
    void eBetAmtID(const QString& betAmtList);
    void eStartStopGameID(const orvane::fms::StartStop& record);
    void eFutureRouteID(const QString& type, const QString& futureRoute);
    void eAskRouteID(const orvane::fms::GameInfo& info);
    /// A null text when the table's game type is not known.
    void eGameResultID(const QString& result);
    void eMemberResultID(const QString& result);
    /// "BetSuccess" or the server's error key.
    void eMemberBetStatusID(const QString& key);
    void eCardID(int slot, int cardCode, const QString& delayKey);
    void eRecentBetID(const QString& reply);
    void eStartInsurance(const orvane::fms::Insurance& record);
    void eStopInsurance();
    /// "Start" or "Stop".
    void eSedieAnimation(const QString& command, int seconds);
    /// "left", "right", "center" or a null text.
    void eSedieClient(const QString& side);
    void eRouletteBetRange(const QString& minimum, const QString& maximum);
    void eBetPool(const orvane::fms::BetPool& pool);
    void eWinLoseAmt(const QString& winLoseList);

private:
    using Connection = platform::rtmp::NetConnection;
    using TextHandler = std::function<void(const QString&)>;

    // FMSConnection.cpp
    std::unique_ptr<Connection> open(const QString& application, const QVariantList& arguments);
    void setFilterData(const QString& filterText);
    void callMain(const QString& name, const QVariantList& arguments);
    void callTable(const QString& name, const QVariantList& arguments);
    void placeBet(const QString& name, const QString& codes, const QString& amounts,
                  const QVariant& last = false);
    /// A handler that passes a good answer on, and publishes any other whole on `eConnectionStatus`.
    Connection::Handler whenGood(TextHandler handler);

    // MainMessages.cpp
    void bindMainMessages();
    void bindLobbyMessages();
    void hdlSessionToken(const QString& text);
    void getTableInfo(const QString& text);
    void setDealerImageList(const QString& text);
    void setTableRoute(const QString& text);

    // TableMessages.cpp
    void bindTableMessages();
    void bindRoundMessages();
    void bindBetMessages();
    void hdlConfirmedConnection(const QString& text);
    void hdlTableStatus(const QString& text, const QString& tableId);
    void hdlFutureRoute(const QString& reply, const QString& type);
    void hdlPlaceBet(const QString& text);

    std::unique_ptr<Connection> ncConnection;
    std::unique_ptr<Connection> ncConnectID;

    QString rtmp;
    QString userId;
    QString alias;
    QString session;
    QString parentSid = "0";
    QString casinoId;
    QString gameId = "0";
    QString dealerUrl;
    GameInfo gameInfo;
    double exchangeRate = 0;
    QList<FilterEntry> filterArray;
    QList<TableRecord> tableArray;
};

} // namespace orvane::fms
