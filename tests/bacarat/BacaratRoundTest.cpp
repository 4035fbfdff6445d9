/*
 * Plays baccarat rounds from bet to payout, first against a practice table that deals rigged
 * cards, then against a scripted server whose messages are sent by hand. The practice tests check
 * money, stacks and voices over a whole round. The scripted ones step the clock to just before and
 * just after a delay, to pin when cards turn, results show and a round is cleared. Cards are
 * written as a suit digit and a two-digit rank.
 */
#include "support/CardTables.h"

namespace orvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr GameType baccarat = GameType::Baccarat;
using BacaratPractice = PracticeTable;

TEST_F(BacaratPractice, AWonRoundIsPaidAndCanBeBetAgain) {
    join(baccarat);
    // The first two cards are the player's and the next two the banker's: 3 + 4 = 7 against 4 + 4
    // = 8, with a banker pair.
    table(baccarat).rig({103, 204, 304, 404});
    // The shoe may have results in it already, so the count is compared with its start.
    const int bankerWins = textOf("baAskBP/tfBanker").toInt();

    tapSpot("Tie");
    tapSpot("BankerP", 2);
    pickChip("100");
    placeAndConfirm("Banker");
    ASSERT_EQ(callsOf("placeBet").size(), 1);
    // The spots go out in the table's order, not in the order of the taps, with the amounts in
    // step.
    EXPECT_THAT(callsOf("placeBet")[0].mid(4), ElementsAre("BaBank,BaBPa,BaTie", "100,20,10", false));
    EXPECT_EQ(statusLine(), status("BetSuccess"));
    EXPECT_EQ(betAmount(), "130");
    EXPECT_EQ(balanceText(), "9,870.00");
    shot("bacarat-betting");

    advanceUntil(baccarat, Phase::Result);
    advance(3s);
    EXPECT_EQ(textOf("tfP"), "7");
    EXPECT_EQ(textOf("tfB"), "8");
    // Banker pays 0.95 to 1 and the pair 11 to 1. With both stakes returned, 9,870 + 195 + 240
    // makes 10,305; the 10 on the tie is lost.
    EXPECT_EQ(stack("wonBanker"), 95);
    EXPECT_EQ(stack("wonBankerP"), 220);
    EXPECT_FALSE(isShown("wonTie"));
    EXPECT_THAT(statusLine().toStdString(), testing::StartsWith(status("ThisGameWin").toStdString()));
    EXPECT_EQ(balanceText(), "10,305.00");
    EXPECT_EQ(textOf("baAskBP/tfBanker").toInt(), bankerWins + 1);
    shot("bacarat-result");

    advanceUntil(baccarat, Phase::Betting);
    EXPECT_THAT(heard, Contains("bankerBpair.mp3"));
    EXPECT_THAT(heard, Contains("youwin.mp3"));
    EXPECT_EQ(stack("Banker"), 0);
    // Rebet lays the whole last bet again, lost tie included: 10,305 less 130 is 10,175.
    tap("btnRebet");
    tap("btnConfirm");
    EXPECT_EQ(stack("Banker"), 100);
    EXPECT_EQ(balanceText(), "10,175.00");
}

TEST_F(BacaratPractice, ALostStakeIsSweptAway) {
    join(baccarat);
    // The player's 1 + 2 = 3 gains nothing from a ten; the banker's king and 2 draw a 5 and win
    // with 7. Both third cards are needed to fill slots 5 and 6.
    table(baccarat).rig({101, 202, 313, 402, 310, 105});
    placeAndConfirm("Player", 5);

    advanceUntil(baccarat, Phase::Result);
    advance(3s);
    EXPECT_TRUE(isShown("player5/card310"));
    EXPECT_TRUE(isShown("banker6/card105"));
    // A lost stack shrinks as it is swept off. The scale must be back at 1 for the next round, or
    // new chips would be drawn small.
    EXPECT_LT(item("bacaratChipContainer/Player").scale(), 1);
    EXPECT_EQ(statusLine(), status("ThisGameLose"));
    EXPECT_EQ(balanceText(), "9,950.00");

    advanceUntil(baccarat, Phase::Betting);
    EXPECT_THAT(heard, Contains("youlose.mp3"));
    EXPECT_EQ(item("bacaratChipContainer/Player").scale(), 1);
}

class BacaratTable : public ScriptedCardTable {
protected:
    QStringList markers() { return lit("bacaratResultControl"); }
    QString points() { return textOf("tfP") + ':' + textOf("tfB"); }
};

TEST_F(BacaratTable, EachSpotIsCappedAtItsOwnLimitAndSentInTheFixedOrder) {
    join("BA", "10", "1000");
    startBetting();
    pickChip("2000");
    // A cap is the stake whose win reaches the limit of 1000: 1000 / 11 = 90.91 for a pair, 1000 /
    // 0.95 = 1052.63 for the banker, 1000 / 8 = 125 for the tie. The chip of 2000 is cut down to
    // it, and an alert tells so.
    for (const char* spot : {"Tie", "BankerP", "Banker", "PlayerP", "Player"}) {
        tapSpot(spot);
        EXPECT_EQ(alertText(), shown("OverUserUpperLimit")) << spot;
        closeAlert();
    }
    tap("btnConfirm");
    EXPECT_THAT(orders(), ElementsAre("BaDeal,BaPPa,BaBank,BaBPa,BaTie 1000,90.91,1052.63,90.91,125"));
}

TEST_F(BacaratTable, CardsTurnOverAfterTheirDelayAndCountAsTheyDo) {
    join("BA");
    // Slots 1 and 2 are the player's, 3 and 4 the banker's: 7 + 9 gives 6, and a king with a 5
    // gives 5.
    for (int slot = 1; const int card : {107, 209, 113, 305})
        deal(slot++, card);
    advance(999ms);
    EXPECT_TRUE(isShown("player1"));
    EXPECT_FALSE(isShown("card107"));
    EXPECT_EQ(points(), "0:0");
    advance(1ms);
    EXPECT_TRUE(isShown("player1/card107"));
    EXPECT_EQ(points(), "6:5");

    // Slot 5 is the player's third card: 6 + 4 drops to 0. The card 999 and the slot 7 change
    // nothing.
    deal(5, 404);
    deal(6, 999);
    deal(7, 101);
    advance(1s);
    EXPECT_EQ(points(), "0:5");
    // A second card for a slot replaces the first: the ace in place of the king makes the banker's
    // 5 a 6.
    deal(3, 201);
    advance(1s);
    EXPECT_EQ(points(), "0:6");
}

TEST_F(BacaratTable, ACardOfAnEarlierDealNeverTurnsOver) {
    join("BA");
    deal(1, 109);
    // The new round begins while the first card is still face down, so its pending turn must be
    // dropped, or the player would show 9.
    startBetting();
    deal(3, 202);
    advance(1s);
    EXPECT_FALSE(isShown("card109"));
    EXPECT_EQ(points(), "0:2");
}

TEST_F(BacaratTable, TheResultShowsAfterItsDelayAndIsClearedTwoSecondsAfterTheNext) {
    join("BA");
    deal(1, 109);
    confirmAmounts({{"BankerAmt", 100}});
    // After the leading 0 come the winner, the banker pair and the player pair: here a banker win
    // with a banker pair. The net amount below has the same leading 0.
    send("showGameResult", {"0110"});
    send("memberCurrWinLose", {"0125.50"});

    advance(2999ms);
    EXPECT_THAT(markers(), IsEmpty());
    // The totals are asked for when the result shows; an earlier call would give the outcome away.
    EXPECT_THAT(server.table().callsOf("getTotalWLRoom"), IsEmpty());
    advance(1ms);
    EXPECT_THAT(markers(), ElementsAre("Banker", "BankerP"));
    EXPECT_EQ(server.table().callsOf("getTotalWLRoom").size(), 1);
    EXPECT_EQ(statusLine(), status("ThisGameWin") + " 125.50");
    EXPECT_THAT(heard, ElementsAre("bankerBpair.mp3"));

    // The round is cleared 8 s after the result came in, 5 s after it was shown. The voice for the
    // win falls between the two.
    advance(4999ms);
    EXPECT_EQ(stack("Banker"), 100);
    EXPECT_THAT(heard, ElementsAre("bankerBpair.mp3", "youwin.mp3"));
    advance(1ms);
    EXPECT_THAT(markers(), IsEmpty());
    EXPECT_FALSE(isShown("baCardPanel"));
    EXPECT_EQ(stack("Banker"), 0);
    EXPECT_EQ(statusLine(), "");
    EXPECT_EQ(betAmount(), "0");
}

TEST_F(BacaratTable, AnEarlyStartCancelsTheResetOfTheLastRound) {
    join("BA");
    send("showGameResult", {"0200"});
    // The reset is due at 8 s, two seconds into the new round. The wait below runs past it, so a
    // reset left pending would take the new stake and the status line.
    advance(6s);
    startBetting();
    EXPECT_THAT(markers(), IsEmpty());
    tapSpot("Player");
    advance(5s);
    EXPECT_EQ(stack("Player"), 10);
    EXPECT_EQ(statusLine(), status("INFOStartBetting"));
}

TEST_F(BacaratTable, TheWindowClosesItselfASecondAfterZero) {
    join("BA");
    startBetting(5);
    tapSpot("Player");
    // A count of 5 takes bets for 6 s. The chip was never confirmed, so it goes when the window
    // closes.
    advance(5999ms);
    EXPECT_TRUE(takesBets());
    advance(1ms);
    EXPECT_FALSE(takesBets());
    EXPECT_FALSE(isShown("bacaratBetButtonControl"));
    EXPECT_EQ(stack("Player"), 0);
    EXPECT_EQ(statusLine(), status("INFOStopBetting"));
}

TEST_F(BacaratTable, TheNetResultIsShownAndChoosesTheVoiceAfterTheResult) {
    join("BA");
    const struct {
        const char* text;
        QString shown;
        QStringList voices;
    } cases[] = {
        {"-1.00", status("NoBetPlace"), {"player.mp3"}},
        {"0.00", status("ThisGameLose"), {"player.mp3", "youlose.mp3"}},
        {"125.50", status("ThisGameWin") + " 125.50", {"player.mp3", "youwin.mp3"}},
    };
    // A net result of -1.00 stands for no bet and has no voice of its own, while 0.00 counts as a
    // loss. What was heard is cleared after the betting cues, so that just the result's voices are
    // compared.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        startBetting();
        stopBetting();
        heard.clear();
        send("showGameResult", {"0200"});
        send("memberCurrWinLose", {'0' + QString(each.text)});
        advance(4s);
        EXPECT_EQ(statusLine(), each.shown);
        EXPECT_EQ(heard, each.voices);
    }
}

TEST_F(BacaratTable, ALanguageWithoutTitlesPlaysOnWithoutItsCues) {
    startUp["lang"] = "K";
    join("BA");
    EXPECT_FALSE(isShown("baBetPlace/titleE"));
    startBetting(3);
    EXPECT_THAT(heard, IsEmpty());
    placeAndConfirm("Player");
    EXPECT_THAT(orders(), ElementsAre("BaDeal 10"));
    heard.clear();
    stopBetting();
    deal(1, 101);
    advance(1s);
    EXPECT_TRUE(isShown("baCardPanel/card101"));
    EXPECT_FALSE(isShown("baCardPanel/titleE"));

    // The round is won by 20.00, yet no win voice follows in this language.
    send("showGameResult", {"0200"});
    send("memberCurrWinLose", {"020.00"});
    advance(4s);
    EXPECT_THAT(markers(), ElementsAre("Player"));
    EXPECT_THAT(heard, ElementsAre("player.mp3")) << "only the result has a voice in every language";
}

TEST_F(BacaratTable, EveryResultHasItsVoiceInMandarinToo) {
    startUp["lang"] = "G";
    join("BA");
    EXPECT_TRUE(isShown("baBetPlace/titleG"));
    EXPECT_FALSE(isShown("baBetPlace/titleE"));

    const std::pair<const char*, QString> cases[] = {
        {"0100", "banker"}, {"0110", "bankerBpair"}, {"0101", "bankerPpair"}, {"0111", "bankerBPpair"},
        {"0200", "player"}, {"0210", "playerBpair"}, {"0201", "playerPpair"}, {"0211", "playerBPpair"},
        {"0300", "tie"},    {"0310", "tieBpair"},    {"0301", "tiePpair"},    {"0311", "tieBPpair"}};
    for (const auto& [result, stem] : cases) {
        heard.clear();
        send("showGameResult", {result});
        // Eight seconds let the round be cleared before the next result. No net amount is sent, so
        // no win or loss voice joins in.
        advance(8s);
        EXPECT_THAT(heard, ElementsAre(stem + "_cn.mp3"));
    }
}

} // namespace
} // namespace orvane::test
