/*
 * Runs the shaken-bowl animations of two games on a simulated clock and checks their frames,
 * events and sounds. A table of bowls feeds the parameterised fixture, which builds the clip,
 * listens for its events and for started sounds, and steps time in milliseconds until an event
 * arrives. The same shake, open and close tests therefore run for both bowls, with frame ranges
 * and timings taken from the table. Two further tests cover what one bowl alone has: the scattered
 * coins of Sedie and the three dice of FishPrawnCrab.
 */
#include "component/HcAnimation.h"
#include "component/SedieAnimation.h"
#include "support/Tables.h"

#include <QLineF>

#include <set>

namespace orvane::component {
namespace {

using game::control::BowlClip;
using game::control::EventAnimation;
using platform::Clip;
using platform::SoundManager;
using testing::ElementsAre;
using testing::IsEmpty;

struct Bowl {
    std::string name;
    BowlClip& (*make)(Clip& root, SoundManager& sounds);
    int lastShakeFrame;
    BowlClip::Frames open;
    BowlClip::Frames close;
    Millis pass;
    /// The passes that each count of seconds gives.
    std::map<unsigned, int> passes;
    Millis soundDelay;
    QString soundFile;
};

// PrintToStringParamName builds the test names from this output, so a name must be unique and hold
// nothing but letters, digits and underscores.
void PrintTo(const Bowl& bowl, std::ostream* out) {
    *out << bowl.name;
}

const Bowl bowls[] = {
    {.name = "Sedie",
     .make = [](Clip& root, SoundManager& sounds) -> BowlClip& {
         auto& clip = root.add<SedieAnimation>(sounds);
         // This clip is given the folder and picks shake.mp3 in it by itself, whereas HcAnimation
         // below is given the whole file path.
         clip.initLoadSound("assets/sound/");
         return clip;
     },
     .lastShakeFrame = 60,
     .open = {61, 71},
     .close = {72, 85},
     .pass = 3s,
     .passes = {{0, 1}, {5, 1}, {6, 2}, {8, 2}, {9, 3}, {15, 5}},
     .soundDelay = 300ms,
     .soundFile = "assets/sound/shake.mp3"},
    {.name = "FishPrawnCrab",
     .make = [](Clip& root, SoundManager& sounds) -> BowlClip& {
         auto& clip = root.add<HcAnimation>(sounds);
         clip.initLoadSound("assets/sound/shake_HC.mp3");
         return clip;
     },
     .lastShakeFrame = 50,
     .open = {51, 60},
     .close = {65, 75},
     .pass = 2s,
     .passes = {{0, 1}, {3, 1}, {4, 2}, {5, 2}, {7, 3}, {10, 5}},
     .soundDelay = 100ms,
     .soundFile = "assets/sound/shake_HC.mp3"},
};

// Both ends of the range are shown frames, hence the + 1: {61, 71} gives the 11 numbers from 61 to
// 71.
std::vector<int> framesOf(BowlClip::Frames range) {
    const auto numbers = std::views::iota(range.first, range.last + 1);
    return {numbers.begin(), numbers.end()};
}

/// A stage whose clips go before the sounds that they use.
class BowlStage : public test::StageTest {
protected:
    BowlStage() { root.setParentItem(&stage.root()); }

    // Must stay declared before root: members are destroyed in reverse order, so the clips below
    // root are gone before the sounds.
    SoundManager sounds;
    Clip root;
};

class EitherBowl : public BowlStage, public testing::WithParamInterface<Bowl> {
protected:
    EitherBowl() {
        clip.setSoundDelay(bowl.soundDelay);
        // On the parent, since the events are to bubble.
        QObject::connect(&root, &Clip::eventDispatched, &root, [this](const platform::DisplayEvent& event) {
            // The cast is to a reference, so an event of another type throws and fails the test
            // instead of passing unnoticed.
            events << dynamic_cast<const EventAnimation&>(event).types;
        });
        QObject::connect(&sounds, &SoundManager::started, &root,
                         [this](const QString&, const QString& file) { plays << file; });
    }

    /// The frames that are shown until the next event.
    std::vector<int> playOn() {
        std::vector<int> frames;
        events.clear();
        // The limit of one simulated minute ends the loop when no event comes. The longest shake
        // played through here takes 15 s.
        for (const Millis limit = clock.now() + 1min; events.isEmpty() && clock.now() < limit;
             clock.advance(1ms)) {
            // Samples come every millisecond, so a frame is noted just when it differs from the
            // last one. The first sample precedes any advance and thus shows the frame that the
            // call itself has set.
            if (frames.empty() || frames.back() != clip.currentFrame())
                frames.push_back(clip.currentFrame());
        }
        return frames;
    }

    // Must precede clip, whose initialiser reads it. Both are ready before the constructor body
    // sets the sound delay.
    const Bowl& bowl = GetParam();
    BowlClip& clip = bowl.make(root, sounds);
    QStringList events;
    QStringList plays;
};

TEST_P(EitherBowl, ShakesInWholePassesOfAboutTheTimeAskedFor) {
    for (const auto& [seconds, passes] : bowl.passes) {
        SCOPED_TRACE(seconds);
        // The shake leaves frame 1 at once, so the first pass is seen from frame 2 and later ones
        // from frame 1. For Sedie, 6 seconds hold two passes of 3 s: 2 to 60 and then 1 to 60,
        // which makes 119 frames. A time shorter than one pass still gives a whole one.
        std::vector<int> expected = framesOf({2, bowl.lastShakeFrame});
        for (int pass = 1; pass < passes; ++pass)
            std::ranges::copy(framesOf({1, bowl.lastShakeFrame}), std::back_inserter(expected));
        const Millis began = clock.now();

        clip.aniShake(seconds);
        EXPECT_EQ(playOn(), expected);
        EXPECT_THAT(events, ElementsAre("SHAKE"));
        EXPECT_NEAR((clock.now() - began).count(), (passes * bowl.pass).count(), 60);
        EXPECT_EQ(clip.currentFrame(), 1);
        EXPECT_FALSE(sounds.isPlaying("Shake"));
        EXPECT_EQ(clock.pendingTimers(), 0);
    }
}

TEST_P(EitherBowl, ShowsItsContentsFromTheOpeningUntilItHasClosed) {
    EXPECT_FALSE(isShown("resultControl"));
    clip.aniOpen();
    EXPECT_TRUE(isShown("resultControl"));
    EXPECT_EQ(playOn(), framesOf(bowl.open));
    EXPECT_THAT(events, ElementsAre("OPEN"));

    clip.aniClose();
    EXPECT_TRUE(isShown("resultControl"));
    // The closing range need not follow on from the opening one: FishPrawnCrab goes from frame 60
    // straight to 65.
    EXPECT_EQ(playOn(), framesOf(bowl.close));
    EXPECT_THAT(events, ElementsAre("CLOSE"));
    EXPECT_FALSE(isShown("resultControl"));
}

TEST_P(EitherBowl, PausesBeforeEachPlayOfItsSound) {
    clip.aniShake(60);
    for (int play = 0; play < 3; ++play) {
        // The delay is counted anew from the end of the previous play, to which the inner loop
        // below advances. One millisecond before it is over, no further play may have started.
        clock.advance(bowl.soundDelay - 1ms);
        ASSERT_EQ(plays.size(), play);
        clock.advance(1ms);
        ASSERT_EQ(plays.value(play), bowl.soundFile);
        while (sounds.isPlaying("Shake"))
            clock.advance(1ms);
    }
}

TEST_P(EitherBowl, AnInterruptedShakeFallsSilentAndNeverCompletes) {
    const std::pair<void (BowlClip::*)(), QStringList> interruptions[] = {
        {&BowlClip::reset, {}}, {&BowlClip::aniOpen, {"OPEN"}}, {&BowlClip::aniClose, {"CLOSE"}}};
    for (const auto& [interrupt, expected] : interruptions) {
        // Once while the sound is awaited, and once while it plays.
        for (const Millis after : {bowl.soundDelay - 10ms, bowl.soundDelay + 10ms}) {
            clip.aniShake(9);
            clock.advance(after);
            // Cleared before the interruption, so that an event sent during the call itself still
            // counts, while the play that began earlier does not.
            events.clear();
            plays.clear();

            std::invoke(interrupt, clip);
            EXPECT_FALSE(sounds.isPlaying("Shake"));
            // Longer than the 9 s that were asked for, so a SHAKE event or a repeated sound that
            // was still due would show up.
            clock.advance(20s);
            EXPECT_EQ(events, expected);
            EXPECT_THAT(plays, IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EitherBowl, testing::ValuesIn(bowls), testing::PrintToStringParamName());

TEST_F(BowlStage, CoinsShowTheResultAndNeverCoverEachOther) {
    auto& clip = root.add<SedieAnimation>(sounds);
    clip.viewResult("2");
    EXPECT_FALSE(isShown("red"));
    clip.aniOpen();

    const QRect area(QPoint(10, 10), QPoint(100, 100));
    std::set<std::pair<qreal, qreal>> places;
    for (int round = 0; round < 500; ++round) {
        clip.viewResult(QString::number(round % 5));
        const QList<SedieResultIcon*> coins = test::visibleBelow<SedieResultIcon>(clip);
        const auto showing = [&](const char* face) {
            return std::ranges::count_if(coins,
                                         [=](const Clip* coin) { return coin->part(face).isVisible(); });
        };
        ASSERT_EQ(showing("red"), round % 5);
        ASSERT_EQ(showing("white"), 4 - round % 5);
        for (const SedieResultIcon* coin : coins) {
            places.emplace(coin->x(), coin->y());
            ASSERT_TRUE(area.contains(coin->position().toPoint()));
            // The coin itself lies at distance 0 and is counted too, so a count of 1 means that no
            // other coin is closer than the spacing.
            const auto isNear = [&](const Clip* other) {
                return QLineF(coin->position(), other->position()).length() < SedieResultControl::coinSpacing;
            };
            ASSERT_EQ(std::ranges::count_if(coins, isNear), 1);
        }
    }
    // 500 rounds of four coins make 2000 placements. With fixed places there would be just a
    // handful of different ones.
    EXPECT_GT(places.size(), 500);

    clip.viewResult("7");
    EXPECT_FALSE(isShown("red") || isShown("white"));
}

TEST_F(BowlStage, EachDieShowsItsCharacterOrNoFace) {
    auto& clip = root.add<HcAnimation>(sounds);
    const std::pair<QString, QString> cases[] = {
        {"364", "364"}, {"30", "3--"}, {"3456", "345"}, {"7x1", "--1"}, {"", "---"}};
    for (const auto& [text, expected] : cases) {
        clip.viewResult(text);
        QString faces;
        for (const QString die : {"one", "two", "three"}) {
            const auto shown = test::visibleBelow<QQuickItem>(item(die));
            const qsizetype before = faces.size();
            // A visible part named face3 adds "3", as the first four characters are dropped.
            // Shorter names add nothing, and a die that adds nothing is written as a dash, so "30"
            // reads "3--".
            for (const QQuickItem* part : shown)
                faces += part->objectName().mid(4);
            if (faces.size() == before)
                faces += '-';
        }
        EXPECT_EQ(faces, expected) << text.toStdString();
    }
}

} // namespace
} // namespace orvane::component
