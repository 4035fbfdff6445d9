/*
 * Plays one scenario inside a child process and prints its figures for the parent. Each run first
 * waits for the lobby and, if a game is given, joins its first table; the scenario's own part
 * starts from there. Most parts follow one pattern: bring the app to the wanted state, clear the
 * probe's frames, act for a while, then report. Frames from before the clearing would otherwise
 * count in the result.
 */
#include "Scenarios.h"

#include "Child.h"
#include "Probe.h"
#include "drive/Input.h"
#include "support/Tables.h"

#include <QRegularExpression>

#include <csignal>
#include <ctime>

namespace orvane::bench {

namespace {

// Processor time of this process over all its threads, not time on the clock: waiting costs
// nothing, and a child such as ffmpeg is not included.
double secondsSince(std::clock_t begin) {
    return double(std::clock() - begin) / CLOCKS_PER_SEC;
}

/// With the photos, which may come before or after the first frame.
void reportLobbyCost(Probe& probe, std::clock_t since) {
    probe.runFor(800ms);
    report("processorMs", 1000 * secondsSince(since));
}

void swipeThroughLobby(Probe& probe) {
    probe.runFor(500ms);
    probe.frames.clear();
    // Five swipes to the left, from x = 640 to 440, then two back to the right, from 640 to 840.
    // The second after each lets its movement finish within the measured frames.
    for (const qreal direction : {-1, -1, -1, -1, -1, 1, 1}) {
        drive::swipe(probe.stage, {640, 60}, {640 + 200 * direction, 60});
        probe.runFor(1s);
    }
    report("frameMs", probe.percentile99());
    report("megabytes", residentMegabytes());
}

/// From the end of betting to the reset: cards, result and payout over the video, above full roads.
void playBaccaratRound(Probe& probe) {
    probe.runUntil([&] { return probe.find("btnConfirm") && !probe.find("spinner"); });
    probe.frames.clear();
    for (const char* spot : {"Player", "Banker", "Tie", "PlayerP", "BankerP"})
        probe.tap(spot);
    probe.tap("btnConfirm");
    probe.runUntil(
        [&] { return probe.find("wonPlayer") || probe.find("wonBanker") || probe.find("wonTie"); });
    // The result has only just appeared, so this second takes in the frames that follow it.
    probe.runFor(1s);
    report("frameMs", probe.percentile99());
}

void watchVideoBesideFfmpeg(Probe& probe) {
    constexpr std::chrono::seconds span = 12s;
    probe.runUntil([&] { return probe.find("btnConfirm") && !probe.find("spinner"); });
    const manage::ManageResource& bag = probe.bag();
    const QString line = game::control::VideoLine::parseList(bag.hash, bag.fmsVideo).front().videoUrl;

    // ffmpeg plays the same stream over the same 12 seconds, scaled and converted to bgra, which
    // gives a yardstick for the app's own decoding.
    QProcess ffmpeg;
    ffmpeg.startCommand(
        QString("ffmpeg -nostdin -benchmark -threads 1 -filter_threads 1 -i rtmp://%1/%2 -t %3 "
                "-vf scale=880:495:flags=bilinear -pix_fmt bgra -f null -")
            .arg(line, bag.getConfig(bag.gameId + bag.gameType), QString::number(span.count())));
    const std::clock_t before = std::clock();
    probe.frames.clear();
    probe.runFor(span);
    report("appSeconds", secondsSince(before));
    // 300 frames in 12 s give 25. The parent asks for more than 23, that is, more than 276 frames.
    report("framesPerSecond", double(probe.frames.size()) / span.count());
    report("megabytes", residentMegabytes());

    ffmpeg.waitForFinished();
    // The -benchmark option prints these times on standard error. Without a match both captures
    // are empty and the sum is 0, which the parent rejects.
    const auto times =
        QRegularExpression("utime=([\\d.]+)s stime=([\\d.]+)s").match(ffmpeg.readAllStandardError());
    report("ffmpegSeconds", times.captured(1).toDouble() + times.captured(2).toDouble());
}

void zoomOverFullRouletteBoard(Probe& probe) {
    probe.runUntil([&] { return probe.find("btnConfirm") && !probe.find("spinner"); });
    const auto& board = *test::visibleBelow<game::control::BetButtonControl>(probe.stage.root()).first();
    // Three rounds over the board, so each position is tapped three times.
    for (int chip = 0; chip < 3; ++chip) {
        for (const platform::Button* position : board.partsOf<platform::Button>())
            drive::tap(probe.stage, drive::centreOf(*position));
    }
    // The chips are drawn before the clearing, so that placing them does not count as zooming.
    probe.awaitFrame();
    probe.frames.clear();
    for (int zoom = 0; zoom < 8; ++zoom) {
        drive::tap(probe.stage, {250, 40});
        probe.runFor(700ms);
    }
    report("frameMs", probe.percentile99());
    const auto stacks = test::visibleBelow<game::control::ChipContainer>(probe.stage.root());
    // Containers without a bet are shown too, so only those with a total above 0 count as stacks.
    report("stacks",
           double(std::ranges::count_if(stacks, [](const auto* stack) { return stack->betTotal() > 0; })));
}

/// With the house frozen, the count-downs run out and then nothing changes.
void countIdleFrames(Probe& probe, int housePid) {
    probe.runFor(1s);
    // Stopped rather than killed: the house's sockets stay open, so the app sees silence and not a
    // lost connection. Nothing resumes it here.
    kill(housePid, SIGSTOP);
    probe.runFor(8s);
    probe.frames.clear();
    probe.runFor(3s);
    report("frames", double(probe.frames.size()));
}

} // namespace

void runScenario(const QString& name, platform::Stage& stage, const QString& gameCode, int housePid) {
    Probe probe(stage);
    // Taken before the lobby is awaited, because the "cost" scenario reports the processor time
    // from here on.
    const std::clock_t before = std::clock();
    report("lobbyMs", probe.awaitLobby());
    if (!gameCode.isEmpty())
        report("joinMs", probe.join(gameCode));

    if (name == "cost")
        reportLobbyCost(probe, before);
    else if (name == "swipe")
        swipeThroughLobby(probe);
    else if (name == "round")
        playBaccaratRound(probe);
    else if (name == "video")
        watchVideoBesideFfmpeg(probe);
    else if (name == "zoom")
        zoomOverFullRouletteBoard(probe);
    else if (name == "idle")
        countIdleFrames(probe, housePid);
}

} // namespace orvane::bench
