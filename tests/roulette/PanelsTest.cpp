/*
 * Sends a Roulette table scripted server messages and taps, then compares what the player sees and
 * hears with expected texts, cell names and sound files. A test sits down first, because the
 * panels belong to a joined table. Results go through showResult and the road through
 * setBetStatus, while the video and music tests work by taps and advanced time.
 */
#include "main/game/control/route/RoadGrid.h"
#include "roulette/RouletteFixture.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;
using RoulettePanels = ScriptedRoulette;

TEST_F(RoulettePanels, AResultIsShownLitAndSpokenWithNothingLeftOfTheLastOne) {
    const struct {
        QString sent, panel, cells, voice;
    } cases[] = {
        {"12", "red 12, even | 1-18, 1st 12 | 3rd Row", "num12 red even group1_18 group1_12 row3",
         "12_twelve red.mp3"},
        {"00", "green 0, , ", "num0", "0_zero.mp3"},
        {"19", "red 19, odd | 19-36, 2nd 12 | 1st Row", "num19 red odd group19_36 group2_12 row1",
         "19_nineteenth red.mp3"},
        {"29", "black 29, odd | 19-36, 3rd 12 | 2nd Row", "num29 black odd group19_36 group3_12 row2",
         "29_twenty-nine black.mp3"},
        {"37", ", , ", "", ""},
    };
    sitDown();
    // The cases share one sitting, so anything left from the previous number would show in the
    // next. 37 lies outside 0 to 36 and must leave no disc, text, lit cell or voice after 29.
    for (const auto& [sent, panel, cells, voice] : cases) {
        heard.clear();
        showResult(sent);
        QString discs;
        // A second visible disc would add its colour to the text, as in "red green 0", and fail
        // the comparison.
        for (const QString color : {"red", "green", "black"})
            discs += isShown("roResultControl/" + color) ? color + ' ' : QString();
        EXPECT_EQ(discs + textOf("lbResult") + ", " + textOf("lbResult1") + ", " + textOf("lbResult2"),
                  panel);
        EXPECT_THAT(lit(), UnorderedElementsAreArray(cells.split(' ', Qt::SkipEmptyParts)));
        EXPECT_EQ(heard.join(' '), voice);
    }
}

TEST_F(RoulettePanels, EveryNumberHasItsVoice) {
    sitDown();
    for (int number = 0; number <= 36; ++number) {
        showResult(QString::number(number));
        // The list is not cleared here, so its size proves one sound per result: after number 5 it
        // must hold six.
        ASSERT_EQ(heard.size(), number + 1);
        EXPECT_EQ(heard.last().section('_', 0, 0), QString::number(number));
    }
}

TEST_F(RoulettePanels, TheRoadShowsRunsOfOneColourWithTheLatestLeftmost) {
    sitDown();
    const auto road = [this](const QString& numbers) {
        // Each result takes two digits, so "320000" is sent with the count "003".
        const QString count = QString::number(numbers.size() / 2).rightJustified(3, '0');
        send("setBetStatus", {QString(38, '0') + count + numbers, tableId});
        QStringList cells;
        for (const auto& cell : named<game::control::RoadGrid>("container").cells())
            cells << QString("%1 %2 %3,%4")
                         .arg(cell.label, cell.marks.at(0).name)
                         .arg(cell.column)
                         .arg(cell.row);
        return cells;
    };
    EXPECT_THAT(road("320000"), ElementsAre("0 green 0,0", "0 green 0,1", "32 red 1,0"));
    // The latest result, 14, opens column 0. Six reds fill rows 0 to 5, the seventh moves to
    // column 1, and the black 2 begins column 2.
    EXPECT_THAT(road("0201030507091214"), ElementsAre("14 red 0,0", "12 red 0,1", "9 red 0,2", "7 red 0,3",
                                                      "5 red 0,4", "3 red 0,5", "1 red 1,0", "2 black 2,0"));
    EXPECT_THAT(road(""), ElementsAre());
}

TEST_F(RoulettePanels, TheVideoZoomsOverTheBoardAndTakesItsTaps) {
    sitDown();
    startBetting();
    const QQuickItem& video = item("roVideo");
    tap(video);
    advance(500ms);
    EXPECT_EQ(video.mapRectToScene(video.boundingRect()), QRectF(196, 5, 800, 450));

    // Betting is open, so a chip would land on num17 if the tap got past the enlarged picture.
    tapSpot("num17");
    advance(200ms);
    EXPECT_EQ(stack("num17"), 0);
    tap(video);
    advance(500ms);
    EXPECT_EQ(video.scale(), 1);
}

TEST_F(RoulettePanels, TheMusicPlaysOnce) {
    sitDown();
    tap("btnSetup");
    tap("btnMusic");
    advance(10min);
    EXPECT_THAT(heard, ElementsAre("song1.mp3"));
}

} // namespace
} // namespace orvane::test
