/*
 * Drives the setup, info and recent-bet panels of one table by tapping named buttons and sending
 * scripted server messages, then checks what is on screen. The fixture joins the table first, so
 * each test starts seated. Calls recorded on the scripted table connection show what a panel asked
 * of the server.
 */
#include "main/lobby/MainLobby.h"
#include "support/Tables.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

/// The panels that all games share, met at a Baccarat table.
class Panels : public ScriptedTable {
protected:
    Panels() { join("BA"); }

    QList<int> pagesAsked() {
        QList<int> pages;
        for (const QVariantList& arguments : server.table().callsOf("getRecentBet"))
            pages.append(arguments.at(3).toInt());
        return pages;
    }
};

TEST_F(Panels, SetupAndInfoTakeTurns) {
    tap("btnSetup");
    EXPECT_TRUE(isShown("baGameSetup"));
    tap("btnInfo");
    EXPECT_FALSE(isShown("baGameSetup"));
    EXPECT_EQ(textOf("tfMax"), "1000");
    shot("info-panel");
    tap("btnInfo");
    EXPECT_FALSE(isShown("baGameInfo"));
}

TEST_F(Panels, MusicRepeatsUntilSwitchedOffAndTheNextTableStartsWithSound) {
    tap("btnSetup");
    tap("btnMusic");
    advance(45s);
    tap("btnMusic");
    advance(45s);
    // The total covers both waits, so a song that played on after the second tap would push it
    // past three.
    EXPECT_EQ(heard.count("song1.mp3"), 3);

    tap("btnSound");
    EXPECT_TRUE(bag().sounds.isMuted());
    tap("btnBack");
    drawLobby({{tableId, "DT"}});
    emit bag().mainLobby->eJoinGame(QString::number(tableId), "DT", "10", "1000");
    settle();
    tap("btnSetup");
    EXPECT_FALSE(isShown("soundIcon"));
    EXPECT_FALSE(bag().sounds.isMuted());
}

TEST_F(Panels, BalanceAndCurrencyAreShownAsTheyCome) {
    // Padding to 21 characters puts the amount at index 21. Its third decimal is cut, not rounded:
    // 12345.678 shows as .67, where rounding would give .68.
    server.main().send("setMemberInfo", {QString("0").leftJustified(21) + "12345.678"});
    server.main().send("setAccInfoByUserN", {"0*lan*usd"});
    EXPECT_EQ(balanceText(), "12,345.67");
    EXPECT_TRUE(isShown("USD"));
    EXPECT_FALSE(isShown("EUR"));
}

TEST_F(Panels, TheReportClosesBeforeAnyReplyAndKeepsTapsFromTheTable) {
    startBetting();
    tap("btnRecentBet");
    tapSpot("Banker");
    tap("btnClose");
    EXPECT_FALSE(isShown("baRecentBet"));
    EXPECT_EQ(stack("Banker"), 0);
}

TEST_F(Panels, TheReportShowsRowsAndPages) {
    tap("btnRecentBet");
    // Ten fields fill a row, counted from the 1 after 02: the tagged text has index 6, and e has
    // index 11, so row 1, cell 1. The data ends there, which leaves cell2 blank.
    send("setRecentBet", {"7&02*1*d*t*T*g*b*<b>r</b>*10*-10*x*2*e"});
    EXPECT_EQ(textOf("row0/cell6"), "<b>r</b>");
    EXPECT_EQ(textOf("row1/cell1"), "e");
    EXPECT_EQ(textOf("row1/cell2"), "");
    tap("page1");

    for (int i = 0; i < 4; ++i) {
        tap("btnNext");
        tap("btnNext");
        advance(300ms);
    }
    EXPECT_EQ(item("pageControl/strip").x(), -110) << "one step at a time, as far as the last page";
    tap("page7");
    send("setRecentBet", {"7&00"});
    EXPECT_FALSE(isShown("row0"));
    tap("page1");
    tap("btnClose");
    tap("btnRecentBet");
    // Opening asks for page 1. Tapping the page already on show and stepping with btnNext ask
    // nothing; page 7, the return to page 1 and the reopening ask once each.
    EXPECT_THAT(pagesAsked(), ElementsAre(1, 7, 1, 1));
}

TEST_F(Panels, AReplyCannotMakeTheReportGrowWithoutBound) {
    tap("btnRecentBet");
    send("setRecentBet", {"2000000000&02000000000*1"});
    EXPECT_TRUE(isShown("row9"));
    EXPECT_FALSE(isShown("row10"));
    EXPECT_FALSE(isShown("page6"));
}

} // namespace
} // namespace orvane::test
