#include "platform/sound/SoundManager.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace orvane::platform {
namespace {

using Sound = test::ClockTest;

TEST_F(Sound, WithoutADeviceASoundStillCompletesAfterItsLength) {
    qputenv("SDL_AUDIODRIVER", "none-such");
    SoundManager sounds;
    Scope scope;
    int completions = 0;
    sounds.load("Music", "assets/sound/song1.mp3");
    sounds.play("Music", scope, [&] { ++completions; });
    qputenv("SDL_AUDIODRIVER", "dummy");
    advance(19s);
    EXPECT_EQ(completions, 0);
    advance(2s);
    EXPECT_EQ(completions, 1);
}

TEST_F(Sound, NoCompletionFollowsAStopAnEndedScopeOrAnUnknownId) {
    SoundManager sounds;
    Scope scope;
    const auto never = [] { ADD_FAILURE(); };
    sounds.load("Click", "assets/sound/click.mp3");
    EXPECT_FALSE(sounds.load("Missing", "assets/sound/missing.mp3"));

    sounds.play("Click", scope, never);
    scope.end();
    advance(5s);
    sounds.play("Click", scope, never);
    sounds.play("Missing", scope, never);
    EXPECT_TRUE(sounds.isPlaying("Click"));
    sounds.stop("Click");
    advance(5s);
}

TEST_F(Sound, EveryShippedFileDecodes) {
    SoundManager sounds;
    for (const QString& file : QDir(ORVANE_SOURCE_DIR "/assets/sound").entryList(QDir::Files)) {
        sounds.load(file, "assets/sound/" + file);
        sounds.play(file);
        EXPECT_TRUE(sounds.isPlaying(file)) << file.toStdString();
    }
}

TEST_F(Sound, ReachesTheDeviceUnlessMuted) {
    const auto isHeard = [](bool muted) {
        const QTemporaryDir folder;
        QFile output(folder.filePath("sound.raw"));
        qputenv("SDL_DISKAUDIOFILE", output.fileName().toUtf8());
        SoundManager sounds;
        sounds.setMuted(muted);
        sounds.load("Music", "assets/sound/song1.mp3");
        sounds.play("Music");
        const qint64 before = output.size();
        EXPECT_TRUE(test::eventually([&] { return output.size() > before + 30'000; }));
        output.open(QFile::ReadOnly);
        return std::ranges::any_of(output.readAll(), [](char byte) { return byte != 0; });
    };
    qputenv("SDL_AUDIODRIVER", "disk");
    EXPECT_TRUE(isHeard(false));
    EXPECT_FALSE(isHeard(true));
    qputenv("SDL_AUDIODRIVER", "dummy");
}

} // namespace
} // namespace orvane::platform
