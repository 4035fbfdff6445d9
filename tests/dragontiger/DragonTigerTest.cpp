/*
 * Plays the Dragon Tiger table in two ways. At the practice table whole rounds run by themselves
 * with rigged cards, and stakes, payouts and balance are followed to the end. At the scripted
 * table the test sends the server's messages one by one and checks cards, markers, voices and
 * roads. A table must be joined before it accepts bets, messages or rigged cards, and the clock is
 * advanced by hand so that animations and sounds fall due.
 */
#include "support/CardTables.h"

namespace orvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr GameType dragonTiger = GameType::DragonTiger;
using DragonTigerPractice = PracticeTable;

TEST_F(DragonTigerPractice, TheHigherCardIsPaidAndTheOtherSideSwept) {
    join(dragonTiger);
    // The hundreds of a card are its suit and the rest its rank: dragon gets a queen, 12, and
    // tiger a ten.
    table(dragonTiger).rig({112, 210});
    tapSpot("Tiger", 2);
    placeAndConfirm("Dragon", 5);
    // The order lists Dragon first although Tiger was tapped first. Two and five chips of 10 make
    // 20 and 50.
    EXPECT_THAT(callsOf("placeBet_DT").value(0).mid(4, 2), ElementsAre("DtDWin,DtTWin", "50,20"));
    EXPECT_EQ(balanceText(), "9,930.00");
    shot("dragontiger-betting");

    advanceUntil(dragonTiger, Phase::Result);
    advance(3s);
    EXPECT_TRUE(isShown("dtCardPanel/dragon/card112"));
    EXPECT_TRUE(isShown("dtCardPanel/tiger/card210"));
    EXPECT_EQ(stack("wonDragon"), 50);
    // A scale below 1 means that the losing chips are caught while they are being swept away.
    EXPECT_LT(item("draTigChipContainer/Tiger").scale(), 1);
    // The stake of 50 returns with a win of 50: 9,930 + 100 = 10,030.
    EXPECT_EQ(balanceText(), "10,030.00");
    shot("dragontiger-result");

    advanceUntil(dragonTiger, Phase::Betting);
    EXPECT_THAT(heard, Contains("youwin.mp3"));
    EXPECT_FALSE(isShown("dtCardPanel"));
    tap("btnRebet");
    // The rebet brings back both stakes of the last round, 50 and 20.
    EXPECT_EQ(betAmount(), "70");
}

TEST_F(DragonTigerPractice, ATiePaysEightToOne) {
    join(dragonTiger);
    table(dragonTiger).rig({107, 407});
    placeAndConfirm("Tie");
    advanceUntil(dragonTiger, Phase::Result);
    advance(3s);
    EXPECT_EQ(stack("wonTie"), 80);
    // The balance of 9,990 after the bet gains the stake of 10 and the win of 80.
    EXPECT_EQ(balanceText(), "10,080.00");
}

using DragonTigerTable = ScriptedCardTable;

// What a language letter leads to. A language may lack titles and some voices, in which case the
// round has to go on without them.
struct Language {
    QString letter;
    /// The one of the titles that shows, or none.
    QString title;
    /// From the start of betting to the Win cue after the result.
    QStringList voices;
};

class DragonTigerInLanguage : public ScriptedCardTable, public testing::WithParamInterface<Language> {};

TEST_P(DragonTigerInLanguage, TitlesAndVoicesFollowTheLetterAndTheRoundRunsWithoutThem) {
    // Must be set before joining, because the language is read during start-up.
    startUp["lang"] = GetParam().letter;
    join("DT");
    startBetting();
    placeAndConfirm("Dragon");
    send("setPlaceBet", {"0"});
    stopBetting();
    deal(1, 105);
    send("showGameResult", {"01"});
    send("memberCurrWinLose", {"010.00"});
    advance(6s);

    for (const QString title : {"titleE", "titleG", "titleV"}) {
        EXPECT_EQ(isShown("dtBetPlace/" + title), title == GetParam().title) << title.toStdString();
        EXPECT_EQ(isShown("dtCardPanel/" + title), title == GetParam().title) << title.toStdString();
    }
    // These sounds come from handling chips and buttons and not from the language, so they would
    // blur the list of voices.
    heard.removeAll("add_chips.mp3");
    heard.removeAll("click.mp3");
    EXPECT_EQ(heard, GetParam().voices);
    EXPECT_EQ(statusLine(), status("ThisGameWin") + " 10.00");
}

// Letter B has no title and loses the start, stop and win cues, but keeps the result's voice. The
// function at the end names the tests by letter instead of by number.
INSTANTIATE_TEST_SUITE_P(
    , DragonTigerInLanguage,
    testing::Values(Language{"E", "titleE", {"start.mp3", "stop.mp3", "Dragon.mp3", "youwin.mp3"}},
                    Language{
                        "G", "titleG", {"start_cn.mp3", "stop_cn.mp3", "Dragon_cn.mp3", "youwin_cn.mp3"}},
                    Language{"V", "titleV", {"start.mp3", "stop.mp3", "Dragon.mp3", "youwin.mp3"}},
                    Language{"B", "", {"Dragon.mp3"}}),
    [](const testing::TestParamInfo<Language>& info) { return info.param.letter.toStdString(); });

TEST_F(DragonTigerTable, TheTieIsCappedAtAnEighthOfTheMaximum) {
    join("DT", "10", "1001");
    startBetting();
    // A single chip of 2000 exceeds each limit, so one tap per spot is cut down to the cap and
    // raises an alert, which must be closed before the next tap.
    pickChip("2000");
    for (const char* spot : {"Tie", "Tiger", "Dragon"}) {
        tapSpot(spot);
        closeAlert();
    }
    tap("btnConfirm");
    // An eighth of 1001 is 125.125, which is rounded to cents as 125.13.
    EXPECT_THAT(orders(), ElementsAre("DtDWin,DtTWin,DtTie 1001,1001,125.13"));
}

TEST_F(DragonTigerTable, CourtCardsReadAsLettersAndTheAceAsOne) {
    join("DT");
    // The rank is what remains after the hundreds, so 410 reads 10 and 211 reads J. The second
    // card belongs to the tiger.
    const std::pair<int, const char*> cases[] = {{101, "1"}, {410, "10"}, {211, "J"}, {312, "Q"}, {113, "K"}};
    for (const auto& [card, point] : cases) {
        deal(2, card);
        advance(1s);
        EXPECT_EQ(textOf("tfT"), point);
    }
    EXPECT_EQ(textOf("tfD"), "0");
    deal(1, 209);
    // A third card must not overwrite the dragon's 9.
    deal(3, 101);
    advance(1s);
    EXPECT_EQ(textOf("tfD"), "9");
}

TEST_F(DragonTigerTable, EachResultLightsItsMarkerAndIsSpoken) {
    join("DT");
    const struct {
        const char* text;
        QStringList markers;
        QStringList voices;
    } cases[] = {{"01", {"Dragon"}, {"Dragon.mp3"}},
                 {"02", {"Tiger"}, {"Tiger.mp3"}},
                 {"03", {"Tie"}, {"tie.mp3"}},
                 {"09", {}, {}}};
    // The unknown code 09 has to light and say nothing. The wait at the end of each pass lets the
    // markers go out before the next result.
    for (const auto& each : cases) {
        heard.clear();
        send("showGameResult", {each.text});
        advance(3s);
        EXPECT_EQ(lit("draTigResultControl"), each.markers);
        EXPECT_EQ(heard, each.voices);
        advance(5s);
    }
}

TEST_F(DragonTigerTable, EachCodeDrawsItsMarksAndIsCounted) {
    join("DT");
    // A code may be counted without being drawn: bead 11 leaves a blank cell yet raises the dragon
    // count to 3. On the big road the tie digit depends on the first digit too: 104 shows no tie,
    // 404 shows Tie4, and 402 shows nothing.
    sendStatus({.beads = {"10", "30", "20", "10", "11"},
                .bigRoad = {"132", "104", "203", "404", "505", "402"},
                .derived = {{{"100", "200", "300"}, {"100", "200"}, {"200", "100"}}}});

    EXPECT_THAT(cellsOf("routeBreadPlate"), ElementsAre("dragon D", "tie =", "tiger T", "dragon D", ""));
    EXPECT_THAT(cellsOf("routeBigRoad"),
                ElementsAre("Dragon Tie2", "Dragon", "Tiger Tie3", "Tie4", "Tie5", ""));
    EXPECT_THAT(cellsOf("routeBigEyeBoyType1"), ElementsAre("Dragon1", "Tiger1", ""));
    EXPECT_THAT(cellsOf("routeBigEyeBoyType2"), ElementsAre("Dragon2", "Tiger2"));
    EXPECT_THAT(cellsOf("routeBigEyeBoyType3"), ElementsAre("Tiger3", "Dragon3"));
    EXPECT_EQ(textOf("tfDra") + textOf("tfTig") + textOf("tfTie"), "311");
}

TEST_F(DragonTigerTable, ThePlateHoldsSeventyTwoBeads) {
    join("DT");
    sendStatus({.beads = QStringList(72, "10")});
    EXPECT_EQ(cellsOf("routeBreadPlate").size(), 72);
    shot("dragontiger-full-plate");
    // One bead too many makes the plate give up a whole column of six, and 73 - 6 = 67 remain.
    sendStatus({.beads = QStringList(73, "10")});
    advance(3s);
    EXPECT_EQ(cellsOf("routeBreadPlate").size(), 67);
}

TEST_F(DragonTigerTable, AnAskIsPreviewedBeforeTheFirstRoadAndASecondOneWaits) {
    join("DT");
    // Roads without entries, sent while the table has not yet received any status, so the preview
    // has nothing to build on.
    const QString answer = '0' + CardRoadsText().text();
    tap("btnTig");
    send("setAskRoute", {answer});
    advance(1s);
    tap("btnDra");
    // Answered while the first preview still shows. Both questions reach the server, but the plate
    // keeps its T and shows no D yet.
    send("setAskRoute", {answer});
    EXPECT_EQ(server.table().callsOf("askRoute").size(), 2);
    EXPECT_THAT(cellsOf("routeBreadPlate"), ElementsAre("T"));

    advance(1s);
    EXPECT_THAT(cellsOf("routeBreadPlate"), IsEmpty());
}

} // namespace
} // namespace orvane::test
