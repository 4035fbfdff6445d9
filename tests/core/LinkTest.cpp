/*
 * Checks FMSConnection from both ends: the calls it makes to a scripted server and the signals it
 * publishes for the server's messages. The Link fixture logs in, loads a table list and joins
 * table 7, then discards that traffic. Most tests send messages, let them settle and compare the
 * signals and follow-up calls, often as tables of cases. The remaining ones cover queued calls,
 * failed or mistyped answers, a replaced connection, a timeout on the test clock and a link
 * destroyed by its own listener.
 */
#include "main/fms/FMSConnection.h"
#include "support/ScriptedCasino.h"

#include <QSignalSpy>

namespace orvane::test {
namespace {

using namespace fms;
using namespace testing;

/// A signal's name and its values.
using Signal = std::pair<QString, QVariantList>;

// One step for expectEach. Leaving out `published` or `followUp` is itself a check: the message
// must then cause no signal or no call.
struct Case {
    QString message;
    QVariantList arguments;
    QList<Signal> published;
    QList<Call> followUp;
};

template <typename Record>
QVariantList record(const Record& value) {
    return {QVariant::fromValue(value)};
}

QList<Signal> status(const QString& text) {
    return {{"eConnectionStatus", {text}}};
}

/// A link that is logged in, knows a table of each game and has joined the Baccarat table 7.
class Link : public ClockTest {
protected:
    Link() {
        const QMetaObject& type = FMSConnection::staticMetaObject;
        // Starting at methodOffset skips the methods inherited from QObject. The deque builds each
        // spy in place and does not move it when growing, which matters because a QSignalSpy is a
        // QObject and can be neither copied nor moved.
        for (int index = type.methodOffset(); index < type.methodCount(); ++index)
            spies.emplace_back(link.get(), type.method(index));

        link->connectConnection(server.host(), "lan", "secret", "1", "S0");
        link->setDealerUrl("http://p/{$dealderID}.png");
        // Splits at @ into S, P, U and Lan. The calls below carry S and not the S0 given above; U
        // and P go into the table login, and Lan is published with the balance.
        server.main().send("setSessionToken", {"S@P@U@Lan"});
        link->getTableList("BA@1,BI@2,DT@3,SD@4,HC@5,RO@6,TL@7");
        // Later tests rely on these pairs of id and game type, for instance 9 for DT and 12 for
        // RO.
        server.main().send(
            "setTableListByAccount",
            {tableListText(
                {{7, "BA"}, {8, "BI"}, {9, "DT"}, {10, "SD"}, {11, "HC"}, {12, "RO"}, {13, "TL"}})});
        link->initConnectID("7");
        // Drops the calls and signals of the setup, so that a test sees its own alone.
        takeCalls();
        takePublished();
    }

    // Main calls are listed before table calls, whatever order they were made in.
    QList<Call> takeCalls() { return server.main().takeCalls() + server.table().takeCalls(); }

    // Empties the spies one after another. Signals therefore come out in the order FMSConnection
    // declares them, not in the order of emission; only repeats of the same signal keep their
    // sequence. A signal whose signature mentions GameInfo is listed without its values, so a test
    // sees that it went out but not what it carried.
    QList<Signal> takePublished() {
        settle();
        QList<Signal> published;
        for (QSignalSpy& spy : spies) {
            const QString name = spy.signal().first(spy.signal().indexOf('('));
            while (!spy.isEmpty()) {
                const QVariantList values = spy.takeFirst();
                published.append({name, spy.signal().contains("GameInfo") ? QVariantList() : values});
            }
        }
        return published;
    }

    // Runs the cases in order on the same link, so state left by one reaches the next. Both lists
    // are compared whole and emptied each time, which pins an unexpected signal or call to the
    // case that caused it.
    void expectEach(ScriptedClient& connection, const QList<Case>& cases) {
        for (const Case& each : cases) {
            SCOPED_TRACE(PrintToString(Call{each.message, each.arguments}));
            connection.send(each.message, each.arguments);
            EXPECT_EQ(takePublished(), each.published);
            EXPECT_EQ(takeCalls(), each.followUp);
        }
    }

    // Destruction runs backwards: the spies go first, then the link, and last the server it is
    // connected to.
    ScriptedServer server;
    std::unique_ptr<FMSConnection> link = std::make_unique<FMSConnection>();
    std::deque<QSignalSpy> spies;
};

const QString tableStatus = "0Bac 07" + QString(14, '.') + "0031" + "004";

TEST_F(Link, MakesTheMainCalls) {
    link->getMobileConfig();
    link->getServerTime();
    // Asks once for each known table, in the order of the list. The call's name follows the game
    // type, with BA and BI sharing the Bac call.
    link->getTableRoute();
    link->getTableList("BA@1");
    link->getDealerImage();
    link->getMinMaxBetRange();
    link->getMemberInfo();
    link->getCurrency();

    EXPECT_EQ(server.main().calls(), (QList<Call>{
                                         {"getConfigMobile", {"S"}},
                                         {"getServerDate", {"S"}},
                                         {"getAllTableRoutesbyTable_Bac", {"S", "7"}},
                                         {"getAllTableRoutesbyTable_Bac", {"S", "8"}},
                                         {"getAllTableRoutesbyTable_DT", {"S", "9"}},
                                         {"getAllTableRoutesbyTable_SD", {"S", "10"}},
                                         {"getAllTableRoutesbyTable_HC", {"S", "11"}},
                                         {"getAllTableRoutesbyTable_RO", {"S", "12"}},
                                         {"getAllTableRoutesbyTable_TL", {"S", "13"}},
                                         {"getTableListByAccount", {"S", "", "1"}},
                                         {"callGetDealerImg", {"S"}},
                                         {"getMinMaxBetRange", {"S"}},
                                         {"getPersonInfo", {"S"}},
                                         {"getAccInfoByUserN", {"S", "U"}},
                                     }));
}

TEST_F(Link, QueuesTheTableCallsUntilTheTableIsConnected) {
    // Joining table 12 starts a new connection, and the calls below are made before it is up. They
    // must go out after the login, in the order they were made. No confirmedConnection is sent
    // here, so the queue does not wait for that message.
    link->initConnectID("12");
    link->getAMT("12");
    link->getAskRoute("2");
    link->getRecentBet(3);
    link->getWinLoseAMT("12");
    link->getRouletteMinMax();

    EXPECT_EQ(server.table().login(), (Call{"12", {"MEMBER", "U", "S", "P"}}));
    EXPECT_EQ(server.table().calls(), (QList<Call>{
                                          {"currUserBetAmt", {"S", "12"}},
                                          {"askRoute", {"S", "2"}},
                                          {"getRecentBet", {"12", "S", "E", 3, 10}},
                                          {"getTotalWLRoom", {"S", "12", -1}},
                                          {"getUserMinMax", {"S", "12", ""}},
                                      }));
}

TEST_F(Link, ABetNamesTheRoundOfTheLastGoodStatus) {
    server.table().send("setBetStatus", {tableStatus, "7"});
    // Neither this status nor the next may replace set 4 and number 31: this one opens with 1
    // instead of 0, the next is for table 13 of type TL. Had either been taken, the nines would
    // show up in the bets.
    server.table().send("setBetStatus", {"1" + QString(27, '9'), "7"});
    server.table().send("setBetStatus", {"0" + QString(27, '9'), "13"});
    // The good status causes calls of its own, which would otherwise stand in front of the bets.
    takeCalls();

    // The list works because these methods share one signature; a bet method with other parameters
    // needs a call of its own.
    for (const auto bet : {&FMSConnection::getMemberBetBacarat, &FMSConnection::getMemberBetBacaratIns,
                           &FMSConnection::getMemberBetInsurance, &FMSConnection::getMemberBetDragonTiger,
                           &FMSConnection::getMemberBetSedie, &FMSConnection::getMemberBetHoloCrab,
                           &FMSConnection::getMemberBetRoulette})
        std::invoke(bet, *link, "A,B", "10,2.5");

    QList<Call> expected;
    // The round goes out as set, then number, the reverse of their order in the status text.
    // Roulette differs from the other games in its last argument, 1 instead of false.
    for (const char* name :
         {"placeBet", "placeBet_BaI", "PlaceBetInsurance", "placeBet_DT", "placeBet_SD", "placeBet_HC"})
        expected.append({name, {"S", "0", 4, 31, "A,B", "10,2.5", false}});
    expected.append({"placeBet_RO", {"S", "0", 4, 31, "A,B", "10,2.5", 1}});
    EXPECT_EQ(server.table().calls(), expected);
}

TEST_F(Link, PublishesTheMainMessages) {
    // The balance starts after 21 characters, the leading 0 and 20 of filler.
    const QString account = "0" + QString(20, '.');
    using enum StartStop::Type;
    // Cases worth knowing: the road message is named DT, but table 12 is a roulette table and its
    // road is read as roulette, 00-36. Table 99 is not in the list, so its road is dropped. The
    // balance is cut, not rounded: 12345.678999 becomes 12,345.67, and text that is no number
    // becomes a dash. In a date the third dash turns into a space and the later ones into colons,
    // with no zeros added.
    expectEach(server.main(),
               {
                   {"logMeOut", {"RepeatedLogin"}, {{"eLogout", {}}}},
                   {"logMeOut", {"Inactivity"}},
                   {"sendStatusGame", {"a", "b", "c"}, {{"eGameStatus", {"a", "b", "c"}}}},
                   {"setCounDownForMain",
                    {"007", 25},
                    {{"eStartStopGame", record(StartStop{StartGame, "007", 25})}}},
                   {"setStopBetForMain", {7}, {{"eStartStopGame", record(StartStop{StopGame, "7", 0})}}},
                   {"receiveImgDealerUpdate",
                    {"7#a@8#b"},
                    {{"eDealerImage",
                      record(QList<DealerImage>{{"7", "http://p/a.png"}, {"8", "http://p/b.png"}})}}},
                   {"updateDealerImage", {"7|c"}, {{"eUpdateDealerImage", {"7", "http://p/c.png"}}}},
                   {"setAllTableRoutesbyTable_DT",
                    {"0012" + QString(17, '.') + "0002031" + QString(10, '.') + "0020036"},
                    {{"eTableRoute", record(TableRouteInfo{"12", "2", "31", "00-36"})}}},
                   {"setAllTableRoutesbyTable_Bac", {"0099"}},
                   {"setMinMaxBetRange", {"{},{}"}, {{"eBetRange", {"[{},{}]"}}}},
                   {"setAccInfoByUserN", {"0*U*VND*x"}, {{"eCurrency", {"VND"}}}},
                   {"setMemberInfo", {account + "12345.678999"}, {{"eBalance", {"12,345.67", "Lan"}}}},
                   {"setMemberInfo", {account + "no number"}, {{"eBalance", {"-", "Lan"}}}},
                   {"setServerDate", {"2024-1-02-3-04-5"}, {{"eServerDateTime", {"2024-1-02 3:04:5"}}}},
                   {"setServerDate2", {"1-2-3-4-5-6"}, {{"eServerDateTime", {"1-2-3 4:5:6"}}}},
                   {"setConfigMobile", {"[]"}, {{"eMobileConfig", {"[]"}}}},
                   {"noSuchMessage", {1}},
               });
}

TEST_F(Link, PublishesTheTableMessages) {
    // The balance is asked for again after a result of the member and after an accepted bet, but
    // not after a refused one.
    const Call balance{"getPersonInfo", {"S"}};
    using enum StartStop::Type;
    // Points that are easy to miss: card results arrive as card, then position, and are published
    // the other way round, with numeric strings turned into numbers. stopBet publishes id 0, not
    // the 7 it was sent. Blanks inside an amount are removed, so "19 5.00" becomes 195.00.
    // "0TokenInvalid" opens with the success digit, yet must go out as a connection status and not
    // as BetSuccess. An insurance side other than PI or BI still starts the insurance, with an
    // empty name and odds of 0 but the time kept.
    expectEach(
        server.table(),
        {
            {"confirmedConnection",
             {"0"},
             {},
             {{"getExchange", {"S", "U"}}, {"getBetStatus", {"7", "S"}}, {"getCardResult", {"S"}}}},
            {"confirmedConnection", {"1"}},
            {"setExchangeRate", {"1.5"}},
            {"setCardResult", {113, 2, 0}, {{"eCardID", {2, 113, "cardDelay"}}}},
            {"setCardResultDelay", {"401", "6"}, {{"eCardID", {6, 401, "cardDelay"}}}},
            {"setAskVirtualRoute",
             {"0000"
              "000."
              "001100"
              "001200"
              "001100",
              "2"},
             {{"eFutureRouteID", {"2", "1-2-1"}}}},
            {"setAskVirtualRoute", {"0", "3"}},
            {"setAskRoute", {"0000"}, {{"eAskRouteID", {}}}},
            {"setPlaceBetAmt", {"{}"}, {{"eBetAmtID", {"[]"}}}},
            {"setPlaceBetAmt", {"{"}},
            {"startBet", {7, 30}, {{"eStartStopGameID", record(StartStop{StartGame, "7", 30})}}},
            {"stopBet", {"7"}, {{"eStartStopGameID", record(StartStop{StopGame, "0", 0})}}},
            {"showGameResult", {"0110"}, {{"eGameResultID", {"banker,bankerP"}}}},
            {"memberCurrWinLose", {"0  19 5.00"}, {{"eMemberResultID", {"195.00"}}}, {balance}},
            {"currentBetPool", {"0000001500"}, {{"eBetPool", record(BetPool{.sd0 = 1500, .hl1 = 1500})}}},
            {"setRecentBet", {"1as it came"}, {{"eRecentBetID", {"1as it came"}}}},
            {"setPlaceBet", {"0"}, {{"eMemberBetStatusID", {"BetSuccess"}}}, {balance}},
            {"setPlaceBet", {"3OverCredit"}, {{"eMemberBetStatusID", {"OverCredit"}}}},
            {"setPlaceBet", {"0TokenInvalid"}, status("0TokenInvalid")},
            {"startBetInsurance",
             {"PI&1.5", 12},
             {{"eStartInsurance", record(Insurance{"InsPlayer", 1.5, 12})}}},
            {"startBetInsurance", {"BI&7", 12}, {{"eStartInsurance", record(Insurance{"InsBanker", 7, 12})}}},
            {"startBetInsurance", {"XX&7", 12}, {{"eStartInsurance", record(Insurance{"", 0, 12})}}},
            {"stopBetInsurance", {"0"}, {{"eStopInsurance", {}}}},
            {"stopBetInsurance", {"1"}},
            {"startAniXocDia", {5}, {{"eSedieAnimation", {"Start", 5}}}},
            {"stopAniXocDia", {}, {{"eSedieAnimation", {"Stop", 0}}}},
            {"startBetMemberLobby", {"004"}, {{"eSedieClient", {"left"}}}},
            {"startBetMemberLobby", {"003"}, {{"eSedieClient", {"right"}}}},
            {"startBetMemberLobby", {"002"}, {{"eSedieClient", {"center"}}}},
            {"setUserMinMax", {"0010.00_500"}, {{"eRouletteBetRange", {"10", "500"}}}},
            {"setTotalWLRoom", {R"({"Other":1#)"}, {{"eWinLoseAmt", {"[]"}}}},
            {"setTotalWLRoom", {R"({"Records":[]#)"}},
        });
}

TEST_F(Link, ATableStatusIsFollowedUpByItsGameType) {
    // The amounts are asked for the joined table 7, even when the status names another table.
    const Call amounts{"currUserBetAmt", {"S", "7"}};
    const QList<Call> withRoads{{"askVirtualRoute", {"S", "1"}}, {"askVirtualRoute", {"S", "2"}}, amounts};
    const QList<Signal> route{{"eGameRouteID", {}}};
    // Tables 7, 8 and 9 (BA, BI, DT) get both virtual roads and the amounts; 10, 11 and 12 (SD,
    // HC, RO) just the amounts; 13 (TL) and the unlisted 99 nothing, though their status is still
    // published. The id may be a number or a string with leading zeros. For a status of
    // 0TokenInvalid the digit is dropped, while 2Closed goes out whole.
    expectEach(server.table(), {
                                   {"setBetStatus", {tableStatus, "7"}, route, withRoads},
                                   {"showResult", {tableStatus, "008"}, route, withRoads},
                                   {"showResult", {tableStatus, 9}, route, withRoads},
                                   {"showResult", {tableStatus, "10"}, route, {amounts}},
                                   {"showResult", {tableStatus, "11"}, route, {amounts}},
                                   {"showResult", {tableStatus, "12"}, route, {amounts}},
                                   {"showResult", {tableStatus, "13"}, route},
                                   {"showResult", {tableStatus, "99"}, route},
                                   {"setBetStatus", {"0TokenInvalid", "7"}, status("TokenInvalid")},
                                   {"setBetStatus", {"2Closed", "7"}, status("2Closed")},
                               });
}

TEST_F(Link, FailedAnswersGoOutWholeAndChangeNothing) {
    // The first answer opens with 0 like a good one, so the digit alone cannot decide; the second
    // fails by its digit.
    for (const QString answer : {"0TokenInvalid", "5Busy"}) {
        for (const char* name :
             {"setMemberInfo", "setAccInfoByUserN", "setTableListByAccount", "setAllTableRoutesbyTable_HC"})
            expectEach(server.main(), {{name, {answer}, status(answer)}});
        for (const char* name : {"memberCurrWinLose", "showGameResult", "setAskRoute"})
            expectEach(server.table(), {{name, {answer}, status(answer)}});
    }
    // The failed table lists above must not have cleared the table types.
    EXPECT_EQ(link->getTableTypeById(9), "DT");
}

TEST_F(Link, MissingAndMistypedArgumentsNeverCountAsSuccess) {
    // No arguments, arguments of the wrong type, and numbers far outside the range of an int.
    for (const QVariantList& arguments : {QVariantList(), {QVariantMap{{"a", 1}}, true}, {1e300, -1e300}}) {
        expectEach(server.table(), {{"confirmedConnection", arguments}});
        server.table().send("setPlaceBet", arguments);
        server.table().send("startBet", arguments);
        server.table().send("setBetStatus", arguments);
        // Other signals are allowed here, but a value that cannot be read must not turn into the 0
        // that means success, nor set off a follow-up call.
        EXPECT_THAT(takePublished(), Not(Contains(Signal{"eMemberBetStatusID", {"BetSuccess"}})));
        EXPECT_THAT(takeCalls(), IsEmpty());
    }
}

TEST_F(Link, AReplacedTableConnectionIsClosedWithoutAWord) {
    // Kept by reference, because server.table() stands for the new connection once the link has
    // joined table 12.
    ScriptedClient& first = server.table();
    // Replaces the connection while the link is still handling a message that came over it.
    QObject::connect(link.get(), &FMSConnection::eStopInsurance, [this] { link->initConnectID("12"); });
    first.send("stopBetInsurance", {"0"});

    EXPECT_FALSE(first.isOpen());
    // Exactly two signals: the new connection's success and the insurance stop. A Closed for the
    // old connection would make a third.
    EXPECT_THAT(takePublished(),
                ElementsAre(status("NetConnection.Connect.Success").first(), Signal{"eStopInsurance", {}}));

    // Closing the connection in use is still reported, so the silence above applies to the
    // replaced one.
    server.table().close();
    EXPECT_EQ(takePublished(), status("NetConnection.Connect.Closed"));
}

TEST_F(Link, ATableThatNeverAnswersFailsAfterTenSeconds) {
    server.admission = ScriptedServer::Admission::Ignore;
    link->initConnectID("8");
    // One millisecond short of the limit nothing may be published; the next one brings the
    // failure. The test clock makes the wait immediate.
    advance(9999ms);
    EXPECT_THAT(takePublished(), IsEmpty());
    advance(1ms);
    EXPECT_EQ(takePublished(), status("NetConnection.Connect.Failed"));
}

TEST_F(Link, AListenerMayDestroyItBetweenTwoRoads) {
    // Two BA entries make a single road for table 7 go out twice, which gives the listener below a
    // gap between two signals to act in.
    link->getTableList("BA@1,BA@2");
    server.main().send("setTableListByAccount", {tableListText({{7, "BA"}})});
    takePublished();
    server.main().send("setAllTableRoutesbyTable_Bac", {"0007"});
    ASSERT_THAT(takePublished(), SizeIs(2));

    QObject::connect(link.get(), &FMSConnection::eTableRoute, [this] { link.reset(); });
    server.main().send("setAllTableRoutesbyTable_Bac", {"0007"});

    // The second road must not follow once the link is gone. The spies outlive the link, so the
    // count can still be read.
    EXPECT_THAT(takePublished(), SizeIs(1));
    EXPECT_FALSE(server.main().isOpen());
    EXPECT_FALSE(server.table().isOpen());
}

} // namespace
} // namespace orvane::test
