/*
 * Plays a round at each of the six games, cuts it off after every possible number of steps in each
 * of five ways, and checks that nothing goes on afterwards. A Visit is one such attempt: its
 * constructor joins the table, play() runs the first steps of the round, and interrupt() makes the
 * cut and looks for leftover sounds, calls and timers. The test builds a new Visit for each
 * length, since an interrupted one cannot be played on.
 */
#include "tables/Games.h"

namespace orvane::test {
namespace {

enum class Interruption { ServerVanishes, ServerStalls, Back, Deactivated, ModuleRemoved };

/// One stay at a table, with a round that can be cut off after any of its steps.
class Visit : public ScriptedTable {
public:
    explicit Visit(const Game& game) : game(game) {
        mobileConfig.insert("resultDelay", 1);
        mobileConfig.insert("cardDelay", 1);
        join(game.code);
        send("setUserMinMax", {"10_1000"});
        // A QPointer turns null when its item is destroyed, which is what expectScreenGone() looks
        // for.
        screen = &item("tableScreen");
    }

    /// False when the round has fewer steps.
    bool play(std::size_t stepCount) {
        // The minimum keeps first() within the round, as a longer span would be undefined. With
        // seven steps, 0 to 7 return true and 8 returns false.
        for (const auto& step : std::span(round).first(std::min(stepCount, round.size())))
            step();
        return stepCount <= round.size();
    }

    void interrupt(Interruption interruption) {
        ScriptedClient& table = server.table();
        const QStringList ordersBefore = orders();
        switch (interruption) {
        case Interruption::ServerVanishes:
            server.main().close();
            table.close();
            break;
        case Interruption::ServerStalls:
            // The connections stay open, but no further message comes. The 30 s below are the
            // stall.
            break;
        case Interruption::Back:
            tap("btnBack");
            expectScreenGone();
            break;
        case Interruption::Deactivated:
            sendToBackground();
            expectScreenGone();
            break;
        case Interruption::ModuleRemoved:
            casino.setParentItem(nullptr);
            expectSilence();
            EXPECT_FALSE(table.isOpen());
            EXPECT_FALSE(server.main().isOpen());
            break;
        }
        // Long enough for the 20 s betting window to run out, even where the server never stops
        // it. No order may be sent on the way.
        advance(30s);
        EXPECT_EQ(orders(), ordersBefore);
        EXPECT_FALSE(takesBets());

        // Whatever the interruption was, the module leaves the stage in the end, and then no timer
        // may remain. After ModuleRemoved this changes nothing.
        casino.setParentItem(nullptr);
        settle();
        EXPECT_EQ(clock.pendingTimers(), 0U);
    }

private:
    // testing::Test is abstract without a body. This empty one lets the test create visits as
    // plain objects.
    void TestBody() override {}

    void expectScreenGone() {
        EXPECT_TRUE(screen.isNull());
        EXPECT_TRUE(bag().mainLobby);
        expectSilence();
    }

    /// Whatever the server goes on to say, and whatever was under way, nothing reacts.
    void expectSilence() {
        heard.clear();
        const qsizetype callsBefore = server.table().calls().size();
        // Talks on only if the table's connection is still open. The wait of 25 s outlasts the 20
        // s window, so a count-down left behind would be heard.
        if (server.table().isOpen()) {
            startBetting();
            send("showGameResult", {game.resultText});
        }
        advance(25s);
        EXPECT_EQ(heard, QStringList());
        EXPECT_FALSE(bag().sounds.isPlaying("Music"));
        EXPECT_EQ(server.table().calls().size(), callsBefore);
    }

    void toggleMusic() {
        for (const char* button : {"btnSetup", "btnMusic", "btnSetup"})
            tap(button);
    }

    // Every game gets all three messages, whichever of them it has a use for.
    void deal() {
        send("setCardResult", {101, 1, 0});
        send("startAniXocDia", {6});
        send("startBetInsurance", {"PI&2", 5});
        advance(400ms);
    }

    // The first spot wins and the second loses, so a game needs at least two spots. After 300 ms
    // the chips may still be in flight when the cut comes.
    void pay() {
        const QString records = R"({"Records":[{"BetCode":"%1","WinAmt":20},{"BetCode":"%2","WinAmt":-10}]#)";
        send("setTotalWLRoom", {records.arg(spot.betCode, game.spots[1].betCode)});
        advance(300ms);
    }

    // Only a reference, so the Game must outlive the visit. It stands before `spot`, which is
    // initialized from it.
    const Game& game;
    const Game::Spot& spot = game.spots.first();
    QPointer<QQuickItem> screen;
    // Each step builds on those before it, so their order is that of a real round.
    const std::vector<std::function<void()>> round{
        [this] { toggleMusic(), startBetting(), tapSpot(spot.type); },
        [this] {
            tap("btnConfirm");
            EXPECT_EQ(orders().size(), 1);
        },
        [this] {
            // The tap after the acceptance leaves a pending chip on top of the confirmed 10, for
            // the next step to stop the betting on.
            send("setPlaceBet", {"0"}), confirmAmounts(game.amountsReply({{spot.type, 10}})),
                tapSpot(spot.type);
        },
        [this] { stopBetting(), deal(); },
        [this] {
            send("stopBetInsurance", {"0"}), send("showGameResult", {game.resultText}), advance(300ms);
        },
        [this] { send("memberCurrWinLose", {"0 20.00"}), advance(1s), pay(); },
        [this] { advance(2900ms); },
    };
};

using Interrupted = testing::TestWithParam<std::tuple<Game, Interruption>>;

TEST_P(Interrupted, InAnyPhaseLeavesNothingRunningAndSendsNothingMore) {
    const auto& [game, interruption] = GetParam();
    // Ends when the round has no further step, or at the first failure, whose trace names the
    // step.
    for (std::size_t steps = 0; !HasFailure(); ++steps) {
        SCOPED_TRACE("after step " + std::to_string(steps));
        Visit visit(game);
        if (!visit.play(steps))
            break;
        visit.interrupt(interruption);
    }
}

std::string caseName(const testing::TestParamInfo<Interrupted::ParamType>& info) {
    // Indexed by the number of the Interruption, so both must keep the same order. A case is
    // called "BA_Back", for example.
    constexpr const char* names[] = {"ServerVanishes", "ServerStalls", "Back", "Deactivated",
                                     "ModuleRemoved"};
    return std::get<Game>(info.param).code.toStdString() + '_' +
           names[int(std::get<Interruption>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(, Interrupted,
                         testing::Combine(testing::ValuesIn(games),
                                          testing::Values(Interruption::ServerVanishes,
                                                          Interruption::ServerStalls, Interruption::Back,
                                                          Interruption::Deactivated,
                                                          Interruption::ModuleRemoved)),
                         caseName);

} // namespace
} // namespace orvane::test
