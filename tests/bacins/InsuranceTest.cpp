/*
 * Tests insurance, a side bet offered during the deal on a main bet already made. Practice rounds
 * check the payout both ways; scripted ones check the window, the cap and the orders. A main order
 * and an insurance order can be out together, and their answers do not say which is meant, so many
 * tests send answers and amount lists in awkward orders. A stack laid or out must survive these
 * until its own answer, and the list after that brings back what was confirmed.
 */
#include "platform/display/Art.h"
#include "support/CardTables.h"

#include <QFontMetricsF>

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr GameType insured = GameType::BaccaratInsurance;

class InsurancePractice : public PracticeTable {
protected:
    /// Bets 100 on a Banker who leads 6 to 3 after four cards, and insures it with 30 at 3 to 1.
    void insureBanker(const QList<int>& thirdCards) {
        join(insured);
        // The player holds 1 + 2 = 3, the banker a king and a 6.
        table(insured).rig(QList{101, 202, 313, 406} + thirdCards);
        placeAndConfirm("Banker", 10);
        advanceUntil(insured, Phase::Insurance);
        EXPECT_EQ(textOf("tfB"), "6");
        EXPECT_TRUE(isShown("bOddTitleE/oddTitle3"));
        // The insurance may win no more than the bet it covers: 100 / 3 = 33.33, so three chips of
        // 10 fit.
        EXPECT_EQ(textOf("insOdd/tfBanker"), "$ 33.33");

        placeAndConfirm("InsBanker", 3);
        // The main bet and the insurance go out by different calls, and both are taken from the
        // balance: 10,000 - 100 - 30.
        EXPECT_THAT(callsOf("placeBet_BaI").value(0).mid(4, 2), ElementsAre("BiBank", "100"));
        EXPECT_THAT(callsOf("PlaceBetInsurance").value(0).mid(4, 2), ElementsAre("BI", "30"));
        EXPECT_EQ(stack("InsBanker"), 30);
        EXPECT_EQ(betAmount(), "130");
        EXPECT_EQ(balanceText(), "9,870.00");
        shot("insurance-window");

        advanceUntil(insured, Phase::Result);
        advance(3s);
    }
};

TEST_F(InsurancePractice, InsuranceIsWonWhenTheInsuredSideLoses) {
    // The player's 6 makes 9, and the banker draws a 2 to 8 and loses. The insurance pays 30 x 3 =
    // 90 and returns its stake: 9,870 + 120 = 9,990.
    insureBanker({306, 102});
    EXPECT_EQ(stack("wonInsBanker"), 90);
    EXPECT_LT(item("bacInsBetChipContainer/Banker").scale(), 1);
    EXPECT_EQ(balanceText(), "9,990.00");
    shot("insurance-won");

    advanceUntil(insured, Phase::Betting);
    EXPECT_FALSE(isShown("bOddTitleE"));
    // Rebet repeats the main bet but not the insurance, which needs an offer of its own.
    tap("btnRebet");
    EXPECT_EQ(stack("Banker"), 100);
    EXPECT_EQ(stack("InsBanker"), 0);
}

TEST_F(InsurancePractice, InsuranceIsLostWhenTheInsuredSideWins) {
    // The player's ten leaves 3, and the banker stands on 6 and wins: 9,870 + 100 + 95 = 10,065,
    // with the 30 lost.
    insureBanker({310});
    EXPECT_EQ(stack("wonBanker"), 95);
    EXPECT_FALSE(isShown("wonInsBanker"));
    EXPECT_LT(item("insBetChipContainer/InsBanker").scale(), 1);
    // Measured in the container's own coordinates: the lost stack has left its spot for the place
    // it is swept to.
    EXPECT_EQ(item("insBetChipContainer").mapFromItem(&item("insBetChipContainer/InsBanker"), {}),
              QPointF(-15, -100));
    EXPECT_EQ(balanceText(), "10,065.00");
}

class InsuranceTable : public ScriptedCardTable {
protected:
    InsuranceTable() { join("BI"); }

    // The text is the side and the odd, joined by an ampersand; the 10 is the seconds the window
    // lasts.
    void offer(const QString& text) { send("startBetInsurance", {text, 10}); }
    bool takesChips(const QString& spot) { return isShown("insBetButtonControl/" + spot); }
    QString caps() { return textOf("insOdd/tfPlayer") + '|' + textOf("insOdd/tfBanker"); }
    QStringList markers() { return lit("bacInsResultControl"); }
};

TEST_F(InsuranceTable, MainBetsGoOutUnderTheirOwnCodes) {
    startBetting();
    for (const char* spot : {"Tie", "BankerP", "Banker", "PlayerP", "Player"})
        tapSpot(spot);
    tap("btnConfirm");
    EXPECT_EQ(server.table().callsOf("placeBet_BaI").size(), 1);
    // The order is that of the plain table, but the codes begin with Bi and the call is another.
    EXPECT_THAT(orders(), ElementsAre("BiDeal,BiPPa,BiBank,BiBPa,BiTie 10,10,10,10,10"));
}

TEST_F(InsuranceTable, AnOfferOpensOnlyTheSpotOfABetToInsure) {
    offer("BI&2");
    EXPECT_EQ(caps(), "|") << "no amounts have come yet";
    EXPECT_FALSE(takesChips("InsBanker"));

    // The cap is the bet divided by the odd: 100 / 1.5 = 66.67. An odd of 0 or one that is no
    // number gives a cap of 0, and the spot still opens. A side with nothing bet has its marker
    // lit but takes no chips, and an unknown side changes nothing.
    confirmAmounts({{"BankerAmt", 100}, {"PlayerAmt", 0}});
    const struct {
        const char* text;
        const char* caps;
        QStringList markers;
        bool bankerTakesChips;
    } cases[] = {
        {"BI&2", "|$ 50", {"InsBanker"}, true}, {"BI&1.5", "|$ 66.67", {"InsBanker"}, true},
        {"BI&0", "|$ 0", {"InsBanker"}, true},  {"BI&x", "|$ 0", {"InsBanker"}, true},
        {"PI&2", "$ 0|", {"InsPlayer"}, false}, {"XX&2", "|", {}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        // Closes the window of the case before, so that the next offer has to open it.
        send("stopBetInsurance", {"0"});
        offer(each.text);
        EXPECT_TRUE(takesBets());
        EXPECT_EQ(caps(), each.caps);
        EXPECT_EQ(markers(), each.markers);
        EXPECT_EQ(takesChips("InsBanker"), each.bankerTakesChips);
        EXPECT_FALSE(takesChips("InsPlayer"));
    }
}

TEST_F(InsuranceTable, OnlyTheOddOfTheLatestOfferIsPictured) {
    // The odd 1.5 uses picture 1 with its text written on it. A later offer must take the old
    // picture away, even when it has none itself, as with 5 and 1.
    offer("PI&1.5");
    EXPECT_EQ(textOf("pOddTitleE/oddTitle1"), "1.5 : 1");
    offer("PI&9");
    EXPECT_TRUE(isShown("pOddTitleE/oddTitle9"));
    EXPECT_FALSE(isShown("oddTitle1"));
    for (const char* unpictured : {"PI&5", "PI&1"}) {
        offer(unpictured);
        EXPECT_FALSE(isShown("pOddTitleE")) << unpictured;
    }
}

TEST_F(InsuranceTable, ATapOverTheCapDropsTheWholeStake) {
    confirmAmounts({{"PlayerAmt", 100}});
    offer("PI&3");
    // The cap is 33.33: three chips make 30, the fourth would make 40. Here the stake is dropped,
    // where a main spot would be filled up to its cap.
    tapSpot("InsPlayer", 3);
    EXPECT_EQ(stack("InsPlayer"), 30);
    tapSpot("InsPlayer");
    EXPECT_EQ(alertText(), shown("OverUserUpperLimit"));
    EXPECT_EQ(stack("InsPlayer"), 0);

    closeAlert();
    // With the stake gone there is nothing to send, and the alert says so.
    tap("btnConfirm");
    EXPECT_EQ(alertText(), shown("OverUserLowerLimit"));
    EXPECT_THAT(orders(), IsEmpty());
}

TEST_F(InsuranceTable, ALargeCapIsShownWholeCentredOnItsSpotAndClearOfItsChips) {
    constexpr int captionSize = 16; // The theme's, the least that a caption may shrink to.
    confirmAmounts({{"BankerAmt", 100000}});
    offer("BI&1.5");
    tapSpot("InsBanker");
    shot("insurance-large-cap");

    // The caption, the spot and the chips have different parents, so they are compared in scene
    // coordinates.
    const auto box = [this](const QString& path) {
        const QQuickItem& shown = item(path);
        return shown.mapRectToScene(shown.boundingRect());
    };
    const QQuickItem& cap = item("insOdd/tfBanker");
    ASSERT_EQ(cap.property("text").toString(), "$ 66666.67");
    const qreal textWidth = cap.property("textWidth").toReal();
    // The text may be larger than the theme's size but not smaller, so its width there is the
    // least allowed.
    EXPECT_GE(textWidth,
              QFontMetricsF(platform::art::font(captionSize, true)).horizontalAdvance("$ 66666.67"));
    EXPECT_NEAR(cap.width(), textWidth, 0.5) << "sized to its text";
    const QRectF shown = box("insOdd/tfBanker");
    const QRectF spot = box("insBetButtonControl/InsBanker");
    EXPECT_NEAR(shown.center().x(), spot.center().x(), 0.5);
    EXPECT_TRUE(spot.contains(shown));
    EXPECT_FALSE(shown.intersects(box("insBetChipContainer/InsBanker"))) << "the chips would cover it";
}

TEST_F(InsuranceTable, InsuranceChipsAreAsLargeAsTheMainOnes) {
    // Equal amounts give both spots like stacks to compare. Their width is taken in the scene, so
    // that the scale of a parent counts too.
    confirmAmounts({{"BankerAmt", 100000}, {"BankerInsAmt", 100000}});
    offer("BI&1");
    // Chips are round: as wide as they are high.
    const auto widthOf = [this](const QString& spot) {
        const auto& chips = named<game::control::ChipContainer>(spot).chips();
        return chips.empty() ? 0 : chips.front()->mapRectToScene(chips.front()->boundingRect()).width();
    };
    EXPECT_GT(widthOf("Banker"), 50);
    EXPECT_EQ(widthOf("InsBanker"), widthOf("Banker"));
}

TEST_F(InsuranceTable, AStakeIsSentOnceWithoutAMinimumAndWithoutLeftoverMainChips) {
    startBetting();
    confirmAmounts({{"PlayerAmt", 100}});
    // This chip is never confirmed and must not slip into the insurance order.
    tapSpot("Tie");
    stopBetting();
    offer("PI&3");
    // Insurance has no minimum, so a stake of 5 goes out.
    pickChip("5");
    placeAndConfirm("InsPlayer");
    EXPECT_FALSE(takesChips("InsPlayer"));

    // The second tap finds the stake out already, so one order is all that is sent.
    tap("btnConfirm");
    EXPECT_THAT(orders(), ElementsAre("PI 5"));
}

TEST_F(InsuranceTable, RebetAndConfirmInTheInsuranceWindowLeaveTheHiddenMainSpotsAlone) {
    startBetting();
    confirmAmounts({{"BankerAmt", 100}});
    // A second round gives Rebet a past bet to repeat; without it the tap below would prove
    // nothing.
    startBetting();
    confirmAmounts({{"BankerAmt", 100}});
    stopBetting();
    offer("BI&2");

    tap("btnRebet");
    EXPECT_EQ(stack("Banker"), 100);
    EXPECT_EQ(betAmount(), "100");
    // With no insurance laid, Confirm raises the alert and must not send the main bet again.
    tap("btnConfirm");
    EXPECT_EQ(alertText(), shown("OverUserLowerLimit"));
    EXPECT_THAT(orders(), IsEmpty());

    closeAlert();
    placeAndConfirm("InsBanker");
    EXPECT_THAT(orders(), ElementsAre("BI 10"));
    EXPECT_EQ(server.table().callsOf("placeBet_BaI").size(), 0);
}

TEST_F(InsuranceTable, TheWindowsEndDropsTheStakeAndKeepsCardsAndOdds) {
    confirmAmounts({{"BankerAmt", 100}});
    deal(3, 106);
    // The window ends either by its own clock, a second after its ten, or by the server's stop.
    // Both must leave the same table: stake, marker and cap gone, card and odd still there.
    for (const bool runsOut : {true, false}) {
        SCOPED_TRACE(runsOut);
        offer("BI&3");
        tapSpot("InsBanker");
        if (runsOut)
            advance(11s);
        else
            send("stopBetInsurance", {"0"});

        EXPECT_FALSE(takesBets());
        EXPECT_FALSE(takesChips("InsBanker"));
        EXPECT_EQ(stack("InsBanker"), 0);
        EXPECT_THAT(markers(), IsEmpty());
        EXPECT_TRUE(isShown("card106"));
        EXPECT_TRUE(isShown("oddTitle3"));
    }
    EXPECT_EQ(caps(), "|");
}

/// A main order that went out in the last second of betting is often answered in the insurance window.
class InsuranceWindow : public InsuranceTable {
protected:
    InsuranceWindow() { playUpToTheWindow(); }

    /// Banker 100 confirmed, and 50 on Player out when the insurance window opens.
    void playUpToTheWindow() {
        startBetting();
        confirmAmounts({{"BankerAmt", 100}});
        // Left unanswered on purpose: this is the order that the tests settle later.
        tapSpot("Player", 5);
        tap("btnConfirm");
        stopBetting();
        offer("BI&2");
        // Empties the list of calls, so that orders() in a test starts with what the insurance
        // window sends.
        server.table().takeCalls();
    }

    // An acceptance that does not name its order; the table has to match it to the oldest one
    // still out.
    void answer() { send("setPlaceBet", {"0"}); }
};

TEST_F(InsuranceWindow, TheMainAnswerSettlesOnlyTheMainOrder) {
    for (const bool insuranceSent : {false, true}) {
        SCOPED_TRACE(insuranceSent ? "insurance out" : "insurance laid");
        tapSpot("InsBanker");
        if (insuranceSent)
            tap("btnConfirm");
        // This answer belongs to the main order. Its 50 leaves the spot until a list confirms it,
        // and the total is 100 + 10.
        answer();
        EXPECT_EQ(stack("Player"), 0);
        EXPECT_EQ(stack("InsBanker"), 10);
        EXPECT_EQ(betAmount(), "110");

        // Sends the insurance if it was just laid and adds nothing if it is out, so one order is
        // expected both times.
        tap("btnConfirm");
        EXPECT_THAT(orders(), ElementsAre("BI 10"));
        answer();
        EXPECT_EQ(stack("InsBanker"), 0);

        playUpToTheWindow();
    }
}

TEST_F(InsuranceWindow, TheMainOrdersOwnAnswerIsShownAfterAStrayOne) {
    // The stray acceptance comes first, so the refusal must still be shown as the main order's
    // answer. The list that follows must not turn it into a success.
    answer();
    send("setPlaceBet", {"3OverCredit"});
    EXPECT_EQ(statusLine(), status("OverCredit"));
    confirmAmounts({{"BankerAmt", 100}});
    EXPECT_EQ(statusLine(), status("OverCredit"));
    EXPECT_EQ(betAmount(), "100");
}

TEST_F(InsuranceTable, TheRoundsAnswersAreShownInTheInsuranceWindow) {
    // A stray answer is taken for the Banker order in the betting window; its own answer comes in the
    // insurance window, with the list that follows it.
    const struct {
        const char* stray;
        const char* own;
        double listed;
        // Each case has its stray and own answers disagree, so that the status line and the list
        // show which one was believed.
        const char* shownKey;
    } cases[] = {{"0", "3OverCredit", 0, "OverCredit"}, {"3OverCredit", "0", 100, "BetSuccess"}};
    for (const auto& [stray, own, listed, shownKey] : cases) {
        SCOPED_TRACE(testing::Message() << "stray " << stray << ", own " << own);
        startBetting();
        placeAndConfirm("Banker", 10);
        send("setPlaceBet", {stray});
        stopBetting();
        offer("BI&2");

        send("setPlaceBet", {own});
        EXPECT_EQ(statusLine(), status(shownKey));
        confirmAmounts({{"BankerAmt", listed}});
        EXPECT_EQ(statusLine(), status(shownKey)) << "the list announces only an accepted bet";
        EXPECT_EQ(stack("Banker"), listed);
        EXPECT_EQ(betAmount(), QString::number(listed));
        EXPECT_EQ(takesChips("InsBanker"), listed > 0);
        send("stopBetInsurance", {"0"});
        EXPECT_EQ(statusLine(), status(shownKey));

        // Ends the round and waits until it is cleared, so that the next case starts with an empty
        // table.
        send("showGameResult", {"0201"});
        advance(30s);
        server.table().takeCalls();
    }
}

TEST_F(InsuranceTable, InsuranceOutOnOneSideLeavesWhatIsLaidOnTheOtherToBeSent) {
    startBetting();
    confirmAmounts({{"PlayerAmt", 100}, {"BankerAmt", 100}});
    stopBetting();
    offer("PI&2");
    // Five chips fill the cap exactly: 100 / 2 = 50. The order stays out while the window moves to
    // the other side.
    placeAndConfirm("InsPlayer", 5);
    send("stopBetInsurance", {"0"});
    offer("BI&2");
    tapSpot("InsBanker", 5);
    EXPECT_EQ(betAmount(), "300");

    // This list has no insurance amounts, as neither order is confirmed. It must not wipe the
    // stake that is out or the one still laid: 100 + 100 + 50 + 50.
    confirmAmounts({{"PlayerAmt", 100}, {"BankerAmt", 100}});
    EXPECT_EQ(stack("InsPlayer"), 50) << "its order is out";
    EXPECT_EQ(stack("InsBanker"), 50) << "within the cap of 50";
    EXPECT_EQ(betAmount(), "300");
    server.table().takeCalls();
    tap("btnConfirm");
    EXPECT_THAT(orders(), ElementsAre("BI 50"));

    // The answers come in the order of the calls.
    send("setPlaceBet", {"0"});
    EXPECT_EQ(stack("InsPlayer"), 0) << "until the list that follows its answer";
    EXPECT_EQ(stack("InsBanker"), 50);
    confirmAmounts({{"PlayerAmt", 100}, {"BankerAmt", 100}, {"PlayerInsAmt", 50}});
    EXPECT_EQ(stack("InsPlayer"), 50);
    EXPECT_EQ(stack("InsBanker"), 50);
    EXPECT_EQ(betAmount(), "300");
    send("setPlaceBet", {"0"});
    EXPECT_EQ(stack("InsBanker"), 0);
}

TEST_F(InsuranceWindow, AnErrorReplySettlesNeitherOrder) {
    placeAndConfirm("InsBanker");
    // This error answers another call. Were it taken for a bet's answer, the main order would be
    // settled here and each later answer would go to the wrong one.
    send("setAskRoute", {"3BetStop"});
    EXPECT_EQ(alertText(), shown("BetStop"));
    closeAlert();
    confirmAmounts({{"BankerAmt", 100}});
    EXPECT_EQ(stack("Player"), 50);
    EXPECT_EQ(stack("InsBanker"), 10);
    // The confirmed 100, the 50 out on the player and the insurance of 10.
    EXPECT_EQ(betAmount(), "160");

    answer();
    EXPECT_EQ(stack("Player"), 0) << "until the list that follows the main answer";
    EXPECT_EQ(stack("InsBanker"), 10);
    answer();
    EXPECT_EQ(stack("InsBanker"), 0);
}

TEST_F(InsuranceWindow, NothingSaysABetIsBeingSentAfterItsRound) {
    // Settles the main order, so that the insurance alone is out.
    answer();
    placeAndConfirm("InsBanker");
    send("stopBetInsurance", {"0"});
    EXPECT_EQ(statusLine(), status("BetSubmitting")) << "its answer may still come";

    // The result ends the wait: the stake without an answer goes, and so does the message that it
    // is being sent, though no answer ever came.
    send("showGameResult", {"0201"});
    EXPECT_EQ(stack("InsBanker"), 0);
    EXPECT_EQ(statusLine(), "");
    advance(4s);
    EXPECT_THAT(markers(), testing::Not(IsEmpty()));
    EXPECT_EQ(statusLine(), "");
}

TEST_F(InsuranceWindow, ClearTakesBackOnlyTheInsurance) {
    tapSpot("InsBanker");
    // The 50 on the player is out with the server and cannot be taken back from here, so the total
    // stays at 150.
    tap("btnClear");
    EXPECT_EQ(stack("InsBanker"), 0);
    EXPECT_EQ(stack("Player"), 50);
    EXPECT_EQ(betAmount(), "150");
}

TEST_F(InsuranceWindow, MainAmountsThatComeInTheWindowOpenTheSpotOfTheirSide) {
    // An empty list takes the banker bet away, so the offer has nothing to insure.
    confirmAmounts({});
    offer("BI&2");
    EXPECT_FALSE(takesChips("InsBanker"));

    answer();
    // The spot opens and gets its cap of 100 / 2 from the list alone, with no new offer.
    confirmAmounts({{"BankerAmt", 100}, {"PlayerAmt", 50}});
    EXPECT_TRUE(takesChips("InsBanker"));
    EXPECT_EQ(caps(), "|$ 50");

    placeAndConfirm("InsBanker");
    confirmAmounts({{"BankerAmt", 100}, {"PlayerAmt", 50}, {"BankerInsAmt", 10}});
    EXPECT_FALSE(takesChips("InsBanker")) << "once its order is out";
}

TEST_F(InsuranceWindow, AResultEndsTheWindowIfItsStopNeverCame) {
    tapSpot("InsBanker");
    // No stop was sent before this result, so it has to close the window and drop the unsent stake
    // itself.
    send("showGameResult", {"0201"});
    EXPECT_FALSE(takesBets());
    EXPECT_FALSE(takesChips("InsBanker"));
    EXPECT_EQ(stack("InsBanker"), 0);
    EXPECT_EQ(caps(), "|");
}

TEST_F(InsuranceTable, LaidInsuranceKeepsToTheOfferOfTheLatestAmounts) {
    // The insured bet is refused and listed away, or a later list confirms less of it.
    const struct {
        double banker;
        int chips;
        const char* caps;
        // At 2 to 1 a banker bet of 60 caps the insurance at 30. Five chips are over it and are
        // dropped whole; three meet it exactly and stay. With no banker bet left the spot closes.
        double kept;
    } cases[] = {{0, 5, "|$ 0", 0}, {60, 5, "|$ 30", 0}, {60, 3, "|$ 30", 30}};
    for (const auto& [banker, chips, shownCaps, kept] : cases) {
        SCOPED_TRACE(testing::Message() << "Banker " << banker << ", " << chips << " chips");
        startBetting();
        placeAndConfirm("Banker", 10);
        confirmAmounts({{"BankerAmt", 100}});
        stopBetting();
        offer("BI&2");
        tapSpot("InsBanker", chips);
        // Settles the main order before the list, as a refusal when the list will hold nothing.
        send("setPlaceBet", {banker > 0 ? "0" : "3OverCredit"});
        confirmAmounts({{"BankerAmt", banker}});
        EXPECT_EQ(caps(), shownCaps);
        EXPECT_EQ(takesChips("InsBanker"), banker > 0);
        EXPECT_EQ(stack("InsBanker"), kept);
        EXPECT_EQ(betAmount(), QString::number(banker + kept));

        server.table().takeCalls();
        tap("btnConfirm");
        EXPECT_EQ(orders(), kept > 0 ? QStringList{"BI 30"} : QStringList{});
        // Confirm with nothing laid raises an alert, which would cover the next case.
        if (isShown("tfMsg"))
            closeAlert();
        send("showGameResult", {"0201"});
        advance(30s);
    }
}

TEST_F(InsuranceTable, AWindowLeftOpenTakesNoChipsInTheNextRound) {
    confirmAmounts({{"BankerAmt", 100}});
    offer("BI&3");
    tapSpot("InsBanker");
    // No stop or result came, so the new round has to close the window and drop its stake. Confirm
    // then finds nothing to send.
    startBetting();
    EXPECT_FALSE(takesChips("InsBanker"));
    tap("btnConfirm");
    EXPECT_THAT(orders(), IsEmpty());
}

} // namespace
} // namespace orvane::test
