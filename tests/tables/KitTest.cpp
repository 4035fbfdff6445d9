/*
 * Tests the chip strip and the count-down on a bare stage, without a table or a server. Each
 * fixture adds its panel to a root clip and records the panel's signals: the labels of picked
 * chips, or the finished windows and the beeps. The tests call the panels directly or swipe and
 * tap, move the test's clock on, and compare the records with what is shown.
 */
#include "main/game/control/GameCountDown.h"
#include "main/game/control/chip/ChipPanel.h"
#include "support/Tables.h"

#include <QFileInfo>

#include <cmath>

namespace orvane::test {
namespace {

using game::control::ChipData;
using game::control::ChipPanel;
using game::control::GameCountDown;
using game::control::ItemChip;
using testing::ElementsAre;
using testing::IsEmpty;

/// Panels of the table kit on a bare stage. The clips go before the sounds that they use.
class Kit : public StageTest {
protected:
    Kit() { root.setParentItem(&stage.root()); }

    platform::SoundManager sounds;
    platform::Clip root;
};

class ChipStrip : public Kit {
protected:
    ChipStrip() {
        panel.setPosition({380, 200});
        QObject::connect(&panel, &ChipPanel::eChipSelected,
                         [this](const ItemChip& chip) { picked << chip.chipLabel; });
    }

    /// The labels of the chips that stand inside the strip's window.
    QStringList inView() {
        // The window begins 40 from the panel's left and is 445 wide. Only a chip's left edge
        // counts.
        QStringList labels;
        for (const char* label : ChipData::chipTextArr) {
            const qreal x = panel.mapFromItem(&item(QString("chip") + label), {}).x();
            if (x >= 40 && x < 40 + 445)
                labels << label;
        }
        return labels;
    }

    // The chosen chip is drawn higher than the others, with a negative y. Hidden pages are
    // searched too, so a second raised chip would be found anywhere.
    QStringList raised() {
        QStringList labels;
        for (const char* label : ChipData::chipTextArr) {
            if (item(QString("chip") + label).y() < 0)
                labels << label;
        }
        return labels;
    }

    // The swipes run at a height of 650, while the panel's top is at 200, since the strip follows
    // swipes anywhere on the stage.
    void swipeLeft() { swipeAndWait({900, 650}, {700, 650}); }
    void swipeRight() { swipeAndWait({700, 650}, {900, 650}); }
    void swipeUp() { swipeAndWait({640, 650}, {640, 450}); }

    ChipPanel& panel = root.add<ChipPanel>();
    QStringList picked;

private:
    void swipeAndWait(QPointF from, QPointF to) {
        swipe(from, to);
        // Gives the page time to finish turning before positions are read.
        advance(1s);
    }
};

TEST_F(ChipStrip, TheDefaultChipIsTheLargestNotAboveTheAmountAndStandsAloneOnItsPage) {
    // A page has four chips, and the strip turns to the one with the chosen chip: 300 picks 200,
    // on the page from 50 to 500.
    const std::tuple<double, const char*, QStringList> cases[] = {
        {25, "20", {"2", "5", "10", "20"}},
        {0.3, "0.2", {"0.1", "0.2", "0.5", "1"}},
        {1.99, "1", {"0.1", "0.2", "0.5", "1"}},
        {300, "200", {"50", "100", "200", "500"}},
        {6'000'000, "5M", {"500K", "1M", "2M", "5M"}},
    };
    for (const auto& [amount, chip, page] : cases) {
        panel.setChip(amount);
        // value() gives an empty string when nothing was picked, where last() would fail on the
        // empty list.
        EXPECT_EQ(picked.value(picked.size() - 1), chip) << amount;
        EXPECT_EQ(raised(), QStringList{chip}) << amount;
        EXPECT_EQ(inView(), page) << amount;
    }

    picked.clear();
    // No chip is as small as 0.05, and NaN compares with none. Neither may signal a pick or lower
    // the chip chosen before.
    panel.setChip(0.05);
    panel.setChip(std::nan(""));
    EXPECT_THAT(picked, IsEmpty());
    EXPECT_EQ(raised(), QStringList{"5M"});
}

TEST_F(ChipStrip, SwipesAnywhereTurnItsPagesAlsoWhileHiddenAndStopAtBothEnds) {
    // Starts on the page from 1K to 10K, so the swipe made while hidden must lead to the one from
    // 20K.
    panel.setChip(1000);
    panel.initialize(false);
    swipeLeft();
    panel.initialize(true);
    EXPECT_EQ(inView(), (QStringList{"20K", "50K", "100K", "200K"}));

    swipeRight();
    swipeUp(); // a swipe without a sideways part turns back
    EXPECT_EQ(inView(), (QStringList{"50", "100", "200", "500"}));

    // Two swipes reach the first page and the third must do nothing. Of the seven back, five reach
    // the last page.
    for (int i = 0; i < 3; ++i)
        swipeRight();
    EXPECT_EQ(inView(), (QStringList{"0.1", "0.2", "0.5", "1"}));
    for (int i = 0; i < 7; ++i)
        swipeLeft();
    EXPECT_EQ(inView(), (QStringList{"500K", "1M", "2M", "5M"}));

    tap("chip1M");
    EXPECT_EQ(picked.value(picked.size() - 1), "1M");
    EXPECT_EQ(raised(), QStringList{"1M"});
}

class CountDown : public Kit {
protected:
    CountDown() {
        QObject::connect(&countDown, &GameCountDown::eFinish, [this] { ++finished; });
        // The text is read at the moment of the beep, so each entry tells which second was on
        // show.
        QObject::connect(&sounds, &platform::SoundManager::started, &countDown,
                         [this](const QString&, const QString& file) {
                             beeps << (QFileInfo(file).fileName() + " at " + textOf("tfSec"));
                         });
    }

    GameCountDown& countDown = root.add<GameCountDown>(sounds);
    int finished = 0;
    QStringList beeps;
};

TEST_F(CountDown, ARestartTakesThePlaceOfTheWindowAndAStopEndsItWithoutFinishing) {
    EXPECT_FALSE(isShown("tfSec"));
    countDown.doStart(3);
    EXPECT_EQ(textOf("tfSec"), "3");
    advance(2s);
    // One second of the first window is left here. Had it gone on, it would have finished by the
    // end of the next two seconds, and `finished` would be 1. The new window shows 2 without a
    // beep, beeps at 1 and is silent at 0.
    countDown.doStart(2);
    advance(2s);
    EXPECT_EQ(textOf("tfSec"), "0");
    EXPECT_EQ(finished, 0);
    advance(1s);
    EXPECT_FALSE(isShown("tfSec"));
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(beeps, ElementsAre("bip.mp3 at 2", "bip.mp3 at 1", "bip.mp3 at 1"));

    countDown.doStart(5);
    advance(2s);
    countDown.doStop();
    // Longer than the stopped window would have lasted, so a finish that was still to come would
    // show.
    advance(10s);
    EXPECT_FALSE(isShown("tfSec"));
    EXPECT_EQ(finished, 1);

    beeps.clear();
    // Even a window of no seconds shows its 0 for one second before it finishes.
    countDown.doStart(0);
    EXPECT_EQ(textOf("tfSec"), "0");
    advance(1s);
    EXPECT_EQ(finished, 2);
    EXPECT_THAT(beeps, IsEmpty());
}

} // namespace
} // namespace orvane::test
