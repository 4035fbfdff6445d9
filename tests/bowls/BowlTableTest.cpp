/*
 * Drives the bowl tables with scripted server messages and checks how the screen answers. Most of
 * the tests run for both games, whose differences in spots, limits, wire order and timing stand in
 * one table of parameters. Their core is the course of a round: betting opens and stops, the
 * result makes the bowl grow and open, and after a pause the table is reset and the bowl put away.
 * The remaining tests feed results and road entries of a single game, including values outside the
 * valid range.
 */
#include "main/game/control/bowl/BowlClip.h"
#include "main/game/control/route/RoadGrid.h"
#include "main/game/holocrab/route/RouteHoloCrab.h"
#include "support/Tables.h"

namespace orvane::game {
namespace {

using control::BowlClip;
using control::RoadGrid;
using testing::ElementsAre;
using testing::IsEmpty;

using Pose = std::tuple<qreal, qreal, qreal>;
constexpr Pose small{640, 90, 0.7};
constexpr Pose big{755, 320, 1};
constexpr Millis bowlMove = 700ms;

class BowlTable : public test::ScriptedTable {
protected:
    // Needs a joined table, since first() must not be called on an empty list.
    BowlClip& bowl() { return *test::visibleBelow<BowlClip>(stage.root()).first(); }
    // The scale is rounded to hundredths because the poses are compared exactly.
    Pose bowlPose() { return {bowl().x(), bowl().y(), control::roundToCents(bowl().scale())}; }

    /// A table status whose road has these entries.
    void sendRoad(const QStringList& rounds) {
        // The entries begin after 38 fixed characters: 21 padded with spaces, then 7 and 10 more.
        // They are numbered from 1, so the rounds "2" and "4" are sent as "1-2;2-4;".
        QString status = QString("0T07").leftJustified(21) + "0012003" + QString(10, '0');
        for (int deal = 1; const QString& round : rounds)
            status += QString("%1-%2;").arg(deal++).arg(round);
        send("setBetStatus", {status, QString::number(tableId)});
    }

    /// The pools 100, 200 and so on, in the order of the wire.
    void sendPools() {
        // One leading character, then seven fields of nine digits: 000000100 up to 000000700.
        // FishPrawnCrab shows the first six.
        QString text = "0";
        for (int field = 1; field <= 7; ++field)
            text += QString::number(100 * field).rightJustified(9, '0');
        send("currentBetPool", {text});
    }

    QStringList textsOf(const QString& panel, const QStringList& fields) {
        QStringList texts;
        for (const QString& field : fields)
            texts << textOf(panel + '/' + field);
        return texts;
    }
};

// What the shared tests need to know of a game. A limit is the maximum win divided by the odds:
// SdOd pays 0.97 for 1, so 1000 / 0.97 gives 1030.93, and Sd03 pays 2.5, which gives 400.
struct Game {
    std::string name;
    QString type;
    /// In the order of a bet order, each with its limit at a maximum of 1000.
    QList<std::pair<QString, QString>> limits;
    QString pools;
    /// In the order of the wire.
    QStringList poolFields;
    /// The server's key for the first spot's confirmed amount.
    QString amountKey;
    /// A result with which the first spot wins, and what then shows on the result strip.
    QString result;
    QString resultStrip;
    // The opening frames times the time for each: Sedie shows 11 frames of 50 ms, which is 550 ms,
    // and FishPrawnCrab 10 frames of 40 ms, which is 400 ms.
    Millis opening;
    // Sedie's bowl grows as soon as betting stops, while the other stays small until the result
    // arrives.
    Pose whenBettingHasStopped;
    bool asksTableList;
};

void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

const Game games[] = {
    {.name = "Sedie",
     .type = "SD",
     .limits = {{"Sd00", "105.26"},
                {"Sd04", "105.26"},
                {"Sd01", "400"},
                {"Sd02", "666.67"},
                {"Sd03", "400"},
                {"SdEv", "1030.93"},
                {"SdOd", "1030.93"}},
     .pools = "sedieBetPoolControl",
     .poolFields = {"tf0", "tf1", "tf2", "tf3", "tf4", "tfOd", "tfEv"},
     .amountKey = "Num0",
     .result = "00",
     .resultStrip = "sdGameResult/white",
     .opening = 550ms,
     .whenBettingHasStopped = big,
     .asksTableList = true},
    {.name = "FishPrawnCrab",
     .type = "HC",
     .limits =
         {{"hl1", "400"}, {"hl2", "400"}, {"hl3", "400"}, {"hl4", "400"}, {"hl5", "400"}, {"hl6", "400"}},
     .pools = "hcBetPoolControl",
     .poolFields = {"tf1", "tf2", "tf3", "tf4", "tf5", "tf6"},
     .amountKey = "Bau",
     .result = "0-114;",
     .resultStrip = "hcGameResult/hc4",
     .opening = 400ms,
     .whenBettingHasStopped = small,
     .asksTableList = false},
};

class EitherTable : public BowlTable, public testing::WithParamInterface<Game> {
protected:
    /// A round with 50 on the first spot, up to the arrival of its result.
    void playToResult() {
        startBetting();
        confirmAmounts({{game.amountKey, "50"}});
        // Must come before betting stops, as later pools are ignored.
        sendPools();
        stopBetting();
        send("showGameResult", {game.result});
    }

    QString firstPool() { return textOf(game.pools + '/' + game.poolFields.first()); }

    const Game& game = GetParam();
    const QString spot = game.limits.first().first;
};

TEST_P(EitherTable, OnlySedieAsksForTheTableListAndThereIsNoVideoToRefresh) {
    joinTable({tableId, game.type});
    EXPECT_EQ(server.main().callNames().contains("getTableListByAccount"), game.asksTableList);
    EXPECT_FALSE(isShown("btnRefresh"));

    // The hidden button is looked up directly and its signal emitted by hand, to show that even
    // then the table stays on the screen.
    auto* refresh = stage.root().findChild<platform::Button*>("btnRefresh");
    ASSERT_NE(refresh, nullptr);
    emit refresh->tapped();
    test::settle();
    EXPECT_TRUE(isShown("tableScreen"));
}

TEST_P(EitherTable, RebetWritesTheSavedAmountsAsATapWould) {
    join(game.type);
    startBetting();
    confirmAmounts({{game.amountKey, "50.00"}});
    stopBetting();
    send("showGameResult", {game.result});
    // Lets the round run out, which takes under 6 s, so that the next betting start finds an idle
    // table.
    advance(10s);
    startBetting();
    tap("btnRebet");
    tap("btnConfirm");
    // The server's "50.00" is ordered as "50", without the decimals.
    EXPECT_THAT(orders(), ElementsAre(spot + " 50"));
}

TEST_P(EitherTable, EachSpotIsCappedAndOrderedInItsPlace) {
    join(game.type);
    startBetting();
    // Larger than the highest limit, 1030.93, so a single tap exceeds the cap of whichever spot it
    // hits.
    pickChip("2000");
    QStringList codes;
    QStringList amounts;
    // Tapped from last to first and prepended, so both lists end up in the order of the table. An
    // order that followed the taps would fail.
    for (const auto& [name, limit] : game.limits | std::views::reverse) {
        tapSpot(name);
        EXPECT_EQ(alertText(), shown("OverUserUpperLimit"));
        closeAlert();
        codes.prepend(name);
        amounts.prepend(limit);

        // The chips are mapped into the button's coordinates and must lie wholly within it.
        const auto& button = named<platform::Button>(name);
        const auto& chips = named<control::ChipContainer>(name);
        EXPECT_TRUE(button.boundingRect().contains(chips.mapRectToItem(&button, chips.boundingRect())));
    }
    tap("btnConfirm");
    EXPECT_THAT(orders(), ElementsAre(codes.join(',') + ' ' + amounts.join(',')));
    EXPECT_EQ(server.table().callsOf("placeBet_" + game.type).size(), 1);

    send("setPlaceBet", {"0"});
    EXPECT_EQ(statusLine(), status("BSuccess"));
}

TEST_P(EitherTable, PoolsChangeOnlyWhileBettingIsOpen) {
    join(game.type);
    startBetting();
    stopBetting();
    // Drops the sounds so far, so the check at the end also proves that the ignored pools were
    // silent.
    heard.clear();
    sendPools();
    EXPECT_EQ(firstPool(), "$ 0");

    startBetting();
    sendPools();
    // The exchange yields 100, 200 and so on, one for each field in the order of the wire.
    for (int amount = 100; const QString& text : textsOf(game.pools, game.poolFields))
        EXPECT_EQ(text, "$ " + QString::number(std::exchange(amount, amount + 100)));
    EXPECT_THAT(heard, ElementsAre("start.mp3", "increaseBetAmount.mp3"));
}

TEST_P(EitherTable, TheBowlGrowsOpensAndIsPutAwayAfterTheReset) {
    join(game.type);
    EXPECT_EQ(bowlPose(), small);
    startBetting();
    stopBetting();
    advance(bowlMove);
    EXPECT_EQ(bowlPose(), game.whenBettingHasStopped);

    playToResult();
    // The result has just arrived with the bowl still small, so the strip must wait for the whole
    // 700 ms of the move.
    advance(bowlMove - 1ms);
    EXPECT_FALSE(isShown(game.resultStrip));
    advance(1ms);
    EXPECT_TRUE(isShown(game.resultStrip));
    EXPECT_EQ(bowlPose(), big);

    // The bowl stands open for 3 s after the opening. The reset comes exactly then: one
    // millisecond earlier the stake is still there.
    advance(game.opening + 3s - 1ms);
    EXPECT_EQ(stack(spot), 50);
    advance(1ms);
    EXPECT_EQ(stack(spot), 0);
    EXPECT_EQ(firstPool(), "$ 0");
    EXPECT_TRUE(isShown(game.resultStrip));

    // The strip outlasts the reset until the bowl has closed. For Sedie that takes 14 frames of 50
    // ms, or 700 ms, well within this time.
    advance(1500ms);
    EXPECT_FALSE(isShown(game.resultStrip));
    EXPECT_EQ(bowlPose(), small);
}

TEST_P(EitherTable, AnEarlyBettingStartFinishesTheRoundAndNoLateResetFollows) {
    join(game.type);
    // While the bowl grows, opens, stands open and closes.
    for (const Millis early : {300ms, 900ms, 2500ms, bowlMove + game.opening + 3100ms}) {
        // The table is reused for the next moment, so each cut-off round has to leave it ready for
        // another one.
        SCOPED_TRACE(early.count());
        playToResult();
        advance(early);
        startBetting();
        EXPECT_EQ(firstPool(), "$ 0");
        EXPECT_FALSE(isShown(game.resultStrip));
        tap("btnRebet");
        sendPools();

        // Longer than what was left of the old round. A reset still due from it would clear the
        // pools and the repeated bet.
        advance(8s);
        EXPECT_EQ(statusLine(), status("INFOStartBetting"));
        EXPECT_EQ(firstPool(), "$ 100");
        EXPECT_EQ(bowlPose(), small);
        EXPECT_EQ(bowl().currentFrame(), 1);
        tapSpot(spot);
        // The repeated 50 and one more chip of 10.
        EXPECT_EQ(stack(spot), 60);
    }
}

TEST_P(EitherTable, TheServerStartsAndStopsTheShake) {
    join(game.type);
    send("startAniXocDia", {9});
    // Long enough for several frames to pass and for the pause before the sound to be over.
    advance(400ms);
    EXPECT_GT(bowl().currentFrame(), 2);
    EXPECT_TRUE(bag().sounds.isPlaying("Shake"));
    send("stopAniXocDia");
    EXPECT_EQ(bowl().currentFrame(), 1);
    EXPECT_FALSE(bag().sounds.isPlaying("Shake"));
}

INSTANTIATE_TEST_SUITE_P(, EitherTable, testing::ValuesIn(games), testing::PrintToStringParamName());

TEST_F(BowlTable, SedieCallsEachResultInOneLanguageAndThenTheCue) {
    // Set before joining, so that the table starts with this language. It changes the win and lose
    // cues, while the files that call the result keep their names.
    startUp["lang"] = "G";
    join("SD");
    const struct {
        // The 7 is out of range: it lights the odd spot but no number, turns all four coins red
        // and stays silent despite a win.
        int red;
        // An amount above zero brings the winning cue and 0.00 the losing one. After -1.00 the
        // result is called without a cue.
        QString memberResult;
        QStringList lit;
        QStringList sounds;
    } rounds[] = {
        {4, "120.00", {"Sd04", "SdEv"}, {"4_Red_Event.mp3", "youwin_cn.mp3"}},
        {0, "-1.00", {"Sd00", "SdEv"}, {"4_White_Event.mp3"}},
        {3, "0.00", {"Sd03", "SdOd"}, {"3_Red_Odd.mp3", "youlose_cn.mp3"}},
        {1, "-1.00", {"Sd01", "SdOd"}, {"3_White_Odd.mp3"}},
        {2, "5.00", {"Sd02", "SdEv"}, {"2_Pairs_Even.mp3", "youwin_cn.mp3"}},
        {7, "5.00", {"SdOd"}, {}},
    };
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.red);
        heard.clear();
        send("showGameResult", {"0" + QString::number(round.red)});
        send("memberCurrWinLose", {"0" + round.memberResult});
        // The bowl needs 700 ms to grow and 550 ms to open, so by now the winning spots are lit.
        advance(2s);
        for (const auto& [spot, limit] : games[0].limits)
            EXPECT_EQ(isShown("sedieResultControl/" + spot), round.lit.contains(spot)) << spot.toStdString();
        // The red coins come first: with three of them, coins 0 to 2 are red and coin 3 is white.
        for (int coin = 0; coin < 4; ++coin)
            EXPECT_TRUE(
                isShown(QString("sdGameResult/Sd0%1/%2").arg(coin).arg(coin < round.red ? "red" : "white")));
        // Brings the round to 7 s, past its end, so the next result meets a bowl that has been put
        // away.
        advance(5s);
        EXPECT_EQ(heard, round.sounds);
    }
}

TEST_F(BowlTable, TheSedieRoadIsDrawnAndCountedAfresh) {
    const QStringList fields{"tfSd0", "tfSd1", "tfSd2", "tfSd3", "tfSd4", "tfSdEv", "tfSdOd"};
    join("SD");
    const RoadGrid& road = named<RoadGrid>("cells");

    // The x belongs to no number but counts as odd: 1, 3, 3 and x make 4. The seven zeros, both
    // twos and the 4 make 10 even rounds.
    sendRoad(QString("2 4 1 3 3 0 0 0 0 0 0 0 2 x").split(' '));
    EXPECT_THAT(textsOf("sdGameStatusInfo", fields), ElementsAre("7", "1", "2", "2", "1", "10", "4"));
    EXPECT_EQ(road.cells().back().column, 4);
    EXPECT_EQ(road.offset(), 0);

    // Rounds that alternate between odd and even make the road wider than the runs above did, so
    // it is now shifted.
    sendRoad(QString("1 2 1 2 1 2 1 2 1 2 1 2 1 2 1").split(' '));
    EXPECT_EQ(road.offset(), -25);

    sendRoad({});
    EXPECT_THAT(road.cells(), IsEmpty());
    EXPECT_THAT(textsOf("sdGameStatusInfo", fields), testing::Each("0"));
}

TEST_F(BowlTable, TheCornerMarkerStandsUntilTheNextStatus) {
    join("SD");
    // The text 009 leaves the marker where it last stood: at the origin in the first case, and at
    // the place set by 001 in the third.
    const std::pair<QString, QPointF> cases[] = {{"009", {0, 0}}, {"001", {360, 160}}, {"009", {360, 160}},
                                                 {"002", {0, 0}}, {"003", {360, 160}}, {"004", {0, 0}}};
    for (const auto& [text, place] : cases) {
        EXPECT_FALSE(isShown("cornerIcon"));
        send("startBetMemberLobby", {text});
        EXPECT_EQ(item("cornerIcon").position(), place) << text.toStdString();
        // The status hides the marker again, which the check at the top of the next pass relies
        // on.
        sendRoad({"1"});
    }
}

TEST_F(BowlTable, TheFaceRoadIsDrawnAndCountedAfresh) {
    const QStringList fields{"tf1", "tf2", "tf3", "tf4", "tf5", "tf6"};
    join("HC");
    const RoadGrid& road = named<RoadGrid>("cells");

    // Eleven times 116 gives 22 ones and 11 sixes. 234 adds one to each of its faces and 47x one
    // more 4, as neither 7 nor x is a face.
    sendRoad(QStringList(11, "116") + QStringList{"234", "47x"});
    EXPECT_THAT(textsOf("hcGameReport", fields), ElementsAre("22", "1", "1", "2", "0", "11"));
    EXPECT_EQ(road.offset(), -50);

    sendRoad({});
    EXPECT_THAT(road.cells(), IsEmpty());
    EXPECT_THAT(textsOf("hcGameReport", fields), testing::Each("0"));

    // Fills the road again, so that disposeRoute has cells to clear.
    sendRoad({"123"});
    named<holocrab::RouteHoloCrab>("hcRoute").disposeRoute();
    EXPECT_THAT(road.cells(), IsEmpty());
}

} // namespace
} // namespace orvane::game
