/*
 * Plays whole visits to the practice casino through the app's own FMSConnection, on a clock that
 * the tests advance. Visit logs in, keeps the link's signals as a list of short texts and a few
 * latest values, and offers steps to combine: join a table, bet, finish the round. The casino
 * object is also read directly for phases, balance and stakes, so what the app is told can be set
 * against what the tables hold. Tables run on by themselves, so a test first brings a table to the
 * phase that it needs.
 */
#include "practice/Casino.h"

#include "main/fms/FMSConnection.h"
#include "support/Fixtures.h"

namespace orvane::practice {
namespace {

using enum GameType;
using fms::FMSConnection;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Money startBalance = Options().balance;

/// The casino as the app's own link hears it, through real sockets.
class Visit : public test::ClockTest {
protected:
    explicit Visit(const Options& options = {}) : casino(options) { logIn(); }

    void logIn() {
        // Handlers are attached before connecting, so that nothing told during the log-in is
        // missed. A second call replaces the link and with it the old handlers.
        link = std::make_unique<FMSConnection>();
        noteRounds();
        keep(&FMSConnection::eGameRouteID, info);
        keep(&FMSConnection::eBetAmtID, amounts);
        keep(&FMSConnection::eWinLoseAmt, winLose);
        keep(&FMSConnection::eBalance, balance);
        keep(&FMSConnection::eMemberBetStatusID, verdict);
        keep(&FMSConnection::eConnectionStatus, status);
        link->connectConnection(casino.host(), "lan", "", "1", "");
        test::settle();
        link->getTableList("BA@1,BI@2,DT@3,RO@4,SD@5,HC@6");
        test::settle();
    }

    template <typename Signal, typename Value>
    void keep(Signal signal, Value& latest) {
        // The connection lasts as long as the link and writes through a reference, so the variable
        // must still exist whenever the link can emit.
        QObject::connect(link.get(), signal, [&latest](const Value& value) { latest = value; });
    }

    // Each event becomes a short text in heard, in order of arrival, so that a round can be
    // compared as one string such as stop|1:105|2:305|result Tie.
    void noteRounds() {
        using Link = FMSConnection;
        const auto on = [this](auto signal, auto handler) { QObject::connect(link.get(), signal, handler); };
        on(&Link::eStartStopGameID, [this](const fms::StartStop& window) {
            heard << (window.isStart() ? "start " + QString::number(window.second) : "stop");
        });
        on(&Link::eCardID, [this](int slot, int card) { heard << QString("%1:%2").arg(slot).arg(card); });
        on(&Link::eStartInsurance, [this](const fms::Insurance& offer) {
            heard << QString("%1 %2 for %3").arg(offer.code).arg(offer.odd).arg(offer.second);
        });
        on(&Link::eStopInsurance, [this] { heard << "insured"; });
        on(&Link::eGameResultID, [this](const QString& result) { heard << "result " + result; });
        on(&Link::eMemberResultID, [this](const QString& net) { heard << "won " + net; });
        on(&Link::eGameRouteID, [this] { heard << "status"; });
        on(&Link::eSedieAnimation, [this](const QString& command) { heard << "bowl " + command; });
    }

    Table& join(GameType type) {
        Table& table = casino.table(type);
        // Cleared before the join, so that heard then starts with what a newcomer to the table is
        // told.
        heard.clear();
        link->initConnectID(QString::number(table.id));
        test::settle();
        return table;
    }

    using BetCall = void (FMSConnection::*)(const QString&, const QString&);

    QString bet(const QString& codes, const QString& stakes,
                BetCall call = &FMSConnection::getMemberBetBacarat) {
        // An empty return value therefore means that no verdict came, as after a kick-out.
        verdict.clear();
        std::invoke(call, *link, codes, stakes);
        link->getAMT({});
        test::settle();
        return verdict;
    }

    void advanceTo(const Table& table, Phase phase) {
        // A table already in the phase costs no time. The bound of 1000 steps is 100 s of clock
        // time, and a failed assertion leaves only this helper, so the calling test goes on.
        for (int steps = 0; table.phase() != phase; ++steps) {
            ASSERT_LT(steps, 1000);
            advance(100ms);
        }
    }

    void finishRound(const Table& table) {
        // Result comes first, since a wait for Betting would end at once while the table is still
        // in that phase.
        advanceTo(table, Phase::Result);
        link->getWinLoseAMT({});
        advanceTo(table, Phase::Betting);
    }

    Casino casino;
    QStringList heard;
    fms::GameInfo info;
    QString amounts, winLose, balance, verdict, status;
    // Declared last and so destroyed first, while the casino and the members that its handlers
    // write to still exist.
    std::unique_ptr<FMSConnection> link;
};

TEST_F(Visit, ARoundOfEachGameIsToldInOrderAndPaid) {
    struct Case {
        GameType type;
        BetCall call;
        QString codes, stakes;
        QList<int> draws;
        QString confirmed, told;
        Money won;
    };
    // won is the net change of the balance in hundredths. 100.5 on the Banker wins 95.47 at 95
    // percent, cut from 95.475, and the 10 lost on the tie leaves 85.47. The half stake lost on
    // Dragon Tiger's tie is told as 0.00, though the balance falls by 15.00.
    const Case cases[] = {
        {Baccarat,
         &FMSConnection::getMemberBetBacarat,
         "BaBank,BaTie",
         "100.5,10",
         {103, 203, 102, 112, 405},
         R"({"data":"100.5","type":"Banker"})",
         "stop|1:103|2:203|3:102|4:112|6:405|result banker,playerP|won 85.47|status|start 20",
         8547},
        {DragonTiger,
         &FMSConnection::getMemberBetDragonTiger,
         "DtTWin",
         "30",
         {105, 305},
         R"({"data":"30","type":"Tiger"})",
         "stop|1:105|2:305|result Tie|won 0.00|status|start 20",
         -1500},
        {Roulette,
         &FMSConnection::getMemberBetRoulette,
         "RoD3,RoBZ",
         "10,20",
         {5},
         R"({"BetCode":"RoD3","BetCodeTotal":"10"})",
         "stop|result 005|won 330.00|status|start 20",
         33000},
        {Sedie,
         &FMSConnection::getMemberBetSedie,
         "SdOd",
         "100",
         {1, 1, 0, 1},
         R"({"data":"100","type":"SdOd"})",
         "stop|result 3|won 97.00|status|bowl Start|bowl Stop|start 20",
         9700},
        {FishPrawnCrab,
         &FMSConnection::getMemberBetHoloCrab,
         "hl1,hl4",
         "10,10",
         {4, 2, 6},
         R"({"data":"10","type":"hl4"})",
         "stop|result 426|won 0|status|bowl Start|bowl Stop|start 20",
         0},
    };
    for (const Case& round : cases) {
        SCOPED_TRACE(round.codes.toStdString());
        // This table has been running while the earlier ones were played, so it can be in another
        // phase by now.
        advanceTo(casino.table(round.type), Phase::Betting);
        Table& table = join(round.type);
        const Money before = casino.balance();
        const int deal = info.gameNo;
        heard.clear();
        table.rig(round.draws);

        EXPECT_EQ(bet(round.codes, round.stakes, round.call), "BetSuccess");
        finishRound(table);

        EXPECT_EQ(heard.join('|'), round.told);
        EXPECT_THAT(amounts.toStdString(), HasSubstr(round.confirmed.toStdString()));
        EXPECT_EQ(casino.balance() - before, round.won);
        EXPECT_EQ(info.gameNo, deal + 1);
    }
    // The rounds add 85.47, -15.00, 330.00, 97.00 and 0 to a start of 10,000.00.
    EXPECT_EQ(balance, "10,497.47");
    EXPECT_EQ(winLose, R"([{"betCode":"hl1","winAmt":"-10"},{"betCode":"hl4","winAmt":"10"}])");
    EXPECT_EQ(info.gameRouteType1.last(), "30");
    EXPECT_EQ(info.gameRouteRoulette.right(3), "-05");
    EXPECT_EQ(info.gameRouteSedie.right(2), "-3");
    EXPECT_EQ(info.gameRouteHoloCrab.right(4), "-426");
}

TEST_F(Visit, AnOrderIsRefusedWholeWithTheKeyOfItsFault) {
    const Table& table = join(Baccarat);
    // Codes and stakes are matched by position. Malformed orders share one key: another game's
    // code, a code named twice, too few stakes, a negative or non-numeric stake, or nothing at
    // all. The third row is well formed but needs 10,818.18 from a balance of 10,000.00.
    const QString cases[][3] = {
        {"BaDeal,BaTie", "100,9.99", "OverUserLowerLimit"},
        {"BaDeal,BaPPa", "100,1818.2", "OverUserUpperLimit"},
        {"BaDeal,BaPPa", "9000,1818.18", "OverCredit"},
        {"BaDeal,DtTie", "100,100", "BetAmtEqualZero"},
        {"BaTie,BaTie", "2500,2500", "BetAmtEqualZero"},
        {"BaDeal,BaTie", "100", "BetAmtEqualZero"},
        {"BaDeal,BaTie", "100,-50", "BetAmtEqualZero"},
        {"BaDeal", "nan", "BetAmtEqualZero"},
        {"", "", "BetAmtEqualZero"},
    };
    for (const auto& [codes, stakes, key] : cases)
        EXPECT_EQ(bet(codes, stakes), key) << stakes.toStdString();
    // Bypasses the link to name the deal before the current one. Such an order is late even while
    // the table is still betting.
    EXPECT_EQ(casino.table(Baccarat).placeBet({table.shoe(), table.deal() - 1, {{"BaDeal", 10 * unit}}}),
              Verdict::WindowClosed);
    advanceTo(table, Phase::Dealing);
    EXPECT_EQ(bet("BaDeal", "100"), "BetStop");

    EXPECT_EQ(casino.balance(), startBalance);
    EXPECT_TRUE(table.stakes().isEmpty());
}

TEST_F(Visit, ALateJoinerGetsTheSecondsLeftTheCardsAndTheInsuranceOffer) {
    advance(7s);
    Table& table = join(BaccaratInsurance);
    EXPECT_EQ(heard.join('|'), "status|start 15");
    // The Banker leads 4 to 3 when the insurance is offered. The third cards then make it 4 to 8,
    // so the insured bet loses.
    table.rig({103, 210, 104, 211, 305, 412});
    bet("BiBank", "100", &FMSConnection::getMemberBetBacaratIns);
    advanceTo(table, Phase::Insurance);
    advance(4050ms);

    // A moment over 4 s into the 10 s, whole seconds of which are told.
    join(BaccaratInsurance);
    EXPECT_EQ(heard.join('|'), "status|1:103|2:210|3:104|4:211|InsBanker 1.5 for 5");
    heard.clear();
    EXPECT_EQ(bet("PI", "10", &FMSConnection::getMemberBetInsurance), "BetAmtEqualZero");
    // At 1.5 to 1 this wins 100, as much as the stake on BiBank, and that is the ceiling: 1 more
    // is refused.
    EXPECT_EQ(bet("BI", "66.67", &FMSConnection::getMemberBetInsurance), "BetSuccess");
    EXPECT_EQ(bet("BI", "1", &FMSConnection::getMemberBetInsurance), "OverUserUpperLimit");
    finishRound(table);

    EXPECT_EQ(heard.join('|'), "insured|5:305|6:412|result player|won 0|status|start 20");
    EXPECT_EQ(winLose, R"([{"betCode":"BiB12","winAmt":"100"},{"betCode":"BiBank","winAmt":"-100"}])");
}

TEST_F(Visit, AWindowClosesOnEitherSideOfTheAppsCountDownEndByTurns) {
    // The app's count-down runs out a second after it shows 0, and real servers close both before and after.
    Millis runsOut{0}, closes{0};
    QObject::connect(link.get(), &FMSConnection::eStartStopGameID, [&](const fms::StartStop& window) {
        if (window.isStart())
            runsOut = clock.now() + 1s * (window.second + 1);
        else
            closes = clock.now();
    });
    const Table& table = casino.table(Roulette);
    QList<bool> closedFirst;
    // At the start of a window, and part-way through a second of it.
    for (const Millis late : {0ms, 1350ms, 0ms, 1350ms}) {
        advance(late);
        join(Roulette);
        advanceTo(table, Phase::Dealing);

        EXPECT_GT(runsOut, 0ms);
        EXPECT_NE(runsOut, closes);
        closedFirst << (closes < runsOut);
        finishRound(table);
    }
    // Either side may come first, but the order has to flip from round to round, however far into
    // the window the join fell.
    EXPECT_THAT(closedFirst, testing::AnyOf(testing::ElementsAre(true, false, true, false),
                                            testing::ElementsAre(false, true, false, true)));
}

TEST_F(Visit, BetsAreSettledWithoutAConnectionAndReportedInPages) {
    Table& table = join(Roulette);
    table.rig({1});
    // The number 1 comes up, so RoF1 wins 350 and the ten other bets lose 100 in all, which gives
    // the 250 expected below.
    bet("RoF1,RoF3,RoF5,RoF7,RoF9,RoFb,RoFd,RoFf,RoFh,RoFj,RoFl", "10,10,10,10,10,10,10,10,10,10,10",
        &FMSConnection::getMemberBetRoulette);
    // The round is played out with nobody connected, so the casino itself has to settle the bets.
    link.reset();
    advanceTo(table, Phase::Result);
    EXPECT_EQ(casino.connectionCount(), 0);
    EXPECT_EQ(casino.balance(), startBalance + 250 * unit);

    logIn();
    join(Sedie);
    QString report;
    keep(&FMSConnection::eRecentBetID, report);
    // Eleven bets at ten to a page leave one for page 2, the winning one.
    link->getRecentBet(2);
    test::settle();
    const QStringList fields = report.split('*');
    EXPECT_EQ(fields.first(2), (QStringList{"2&01", "1"}));
    EXPECT_EQ(fields.mid(6), (QStringList{"1", "1 Red", "10.00", "350.00", "USD"}));
}

TEST_F(Visit, TheLobbyAndTheTableAgreeOnShoeDealAndRoad) {
    QList<fms::TableRouteInfo> roads;
    QStringList countDowns;
    QObject::connect(link.get(), &FMSConnection::eTableRoute, [&](const auto& road) { roads << road; });
    QObject::connect(link.get(), &FMSConnection::eStartStopGame,
                     [&](const fms::StartStop& window) { countDowns << window.id; });
    link->getTableRoute();
    join(Baccarat);

    EXPECT_EQ(countDowns.join(' '), "1 7 2 3 4 5 6");
    ASSERT_EQ(roads.size(), 7);
    EXPECT_EQ(roads[0].gameSet.toInt(), info.gameSet);
    EXPECT_EQ(roads[0].gameNo.toInt(), info.gameNo);
    // The deal in progress has no result yet, so the road is one entry shorter than its number.
    EXPECT_EQ(info.gameRouteType1.size(), info.gameNo - 1);
    EXPECT_EQ(fms::bigRoadCells(roads[0].gameRouteType2), info.gameRouteType2);
}

TEST_F(Visit, AnAskShowsTheRoadsThatItsResultThenBrings) {
    Table& table = join(DragonTiger);
    fms::GameInfo preview;
    keep(&FMSConnection::eAskRouteID, preview);
    // Asked before the round ends, with 2 as the supposed result. The Tiger's king against an ace
    // then makes it the real one.
    link->getAskRoute("2");
    table.rig({101, 113});
    finishRound(table);

    const auto newest = std::ranges::find(preview.gameRouteType2, true, &fms::RouteCell::lastCode);
    ASSERT_NE(newest, preview.gameRouteType2.end());
    EXPECT_EQ(newest->oneDigit, "2");
    EXPECT_EQ(preview.gameRouteType3, info.gameRouteType3);
}

TEST_F(Visit, AfterAKickOutTheSessionOpensNothing) {
    join(Baccarat);
    casino.kickOut();

    EXPECT_EQ(bet("BaDeal", "100"), "");
    EXPECT_EQ(status, "3TokenInvalid");
    EXPECT_EQ(casino.balance(), startBalance);
    join(Sedie);
    EXPECT_THAT(heard, ElementsAre());
    // The connection itself stays open after the kick-out, although neither the bet nor the join
    // got an answer.
    EXPECT_EQ(casino.connectionCount(), 1);
}

// With fullRoads the Baccarat table starts on the last deal of its shoe, so finishing one round
// brings the shuffle. The balance is 1,234,567.89, written in hundredths.
class LastRound : public Visit {
protected:
    LastRound() : Visit({.fullRoads = true, .balance = 1'234'567'89}) {}
};

TEST_F(LastRound, TheShuffleIsToldSoThatTheNextBetCounts) {
    const Table& table = join(Baccarat);
    const int shoe = info.gameSet;
    finishRound(table);

    // The first status ends the old shoe and the second carries the new one at deal 1. It has to
    // come before the start, as an order naming an earlier deal is refused.
    EXPECT_THAT(heard.last(3), ElementsAre("status", "status", "start 20"));
    EXPECT_EQ(std::pair(info.gameSet, info.gameNo), std::pair(shoe + 1, 1));
    EXPECT_THAT(info.gameRouteType1, ElementsAre());
    EXPECT_EQ(bet("BaDeal", "100"), "BetSuccess");
    EXPECT_EQ(balance, "1,234,467.80");
}

TEST(Timing, NoPaceOpensAWindowBeforeTheAppHasClearedTheTable) {
    for (const double pace : {1.0, 3.0, 100.0}) {
        const Timing timing(pace);
        const Timing::Ending cards = timing.ending(Equipment::Cards);
        // The app clears the table at twice the result delay plus 2 s. With a delay of 1 s, the
        // shuffle has to come before 4 s, and the next round after 4 s and more than 1 s behind
        // the shuffle.
        EXPECT_LT(cards.shuffle, 2 * timing.resultDelay + 2s);
        EXPECT_GT(cards.nextRound, 2 * timing.resultDelay + 2s);
        EXPECT_GT(cards.nextRound, cards.shuffle + timing.resultDelay);
    }
}

using Seeds = test::ClockTest;

TEST_F(Seeds, TheSameSeedRepeatsARun) {
    Casino first({.seed = 5}), again({.seed = 5}), other({.seed = 6});
    clock.advance(5min);

    EXPECT_EQ(first.table(Baccarat).history(), again.table(Baccarat).history());
    // Without this check, a casino that ignored its seed would pass as well.
    EXPECT_NE(first.table(Baccarat).history(), other.table(Baccarat).history());
}

} // namespace
} // namespace orvane::practice
