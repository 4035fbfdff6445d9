/*
 * Measures the app in groups, each of which starts houses and children, takes figures from their
 * output and holds them against budgets. Every check passes through one shared flag, which becomes
 * the result of the whole report. A missed budget only clears that flag and the run goes on, while
 * a failed child or an unmet requirement throws and ends the report.
 */
#include "Report.h"

#include "Child.h"

#include <cstdio>

namespace orvane::bench {

namespace {

constexpr double frameBudgetMs = 8;
// Starts true and can only fall: one miss in a group decides the result, whatever the later checks
// give.
bool allMet = true;

void note(const QString& what, double value, const char* unit) {
    std::printf("%-62s %8.2f %s\n", qPrintable(what), value, unit);
    std::fflush(stdout);
}

void check(const QString& what, double value, double budget, const char* unit) {
    // A value equal to its budget passes, so a budget of 0 asks for exactly none. A NaN, as from 0
    // / 0, compares false and counts as missed.
    const bool met = value <= budget;
    allMet = allMet && met;
    note(what, value,
         qPrintable(QString::asprintf("%-3s budget %-4g %s", unit, budget, met ? "ok" : "MISSED")));
}

/// A scenario that did not do what it says has measured nothing.
void require(bool condition, const char* fault) {
    if (!condition)
        throw std::runtime_error(fault);
}

/// Of nine cold runs.
double median(const std::function<double()>& measure) {
    std::array<double, 9> values{};
    std::ranges::generate(values, measure);
    std::ranges::sort(values);
    // Index 4 of the nine sorted values, with four on either side, so a single slow run does not
    // move the result.
    return values[values.size() / 2];
}

void measureStart() {
    const House house(7, 1);
    const double empty = median([] { return runChild("orvane-bench-empty", {})["firstLineMs"]; });
    // The empty scenario name matches no branch in runScenario(), so the app ends after the lobby.
    // Its first line is "lobbyMs", printed once the lobby is drawn, and so "firstLineMs" spans the
    // whole start.
    const double app = median([&] { return house.run("")["firstLineMs"]; });
    note("Start of an empty Qt Quick window", empty, "ms");
    note("Start of the app, to the drawn lobby", app, "ms");
    check("  the app over the empty window", app / empty, 5, "x");
}

void measureLobby() {
    const auto measure = [](int tables, const QString& scenario, const QString& figure) {
        // One house serves all nine runs of a measurement. Only the app starts afresh each time.
        const House house(tables, 1);
        return median([&] { return house.run(scenario)[figure]; });
    };
    check("Table list to drawn lobby, 30 tables", measure(30, "", "lobbyMs"), 150, "ms");

    const double thirty = measure(30, "cost", "processorMs");
    note("Processor time to open the lobby, 30 tables", thirty, "ms");
    // The budgets are the ratios of the table counts, 30 / 10 = 3 and 100 / 30 = 3.33, so the cost
    // may grow in step with the tables but not faster.
    check("  30 tables over 10", thirty / measure(10, "cost", "processorMs"), 3, "x");
    check("  100 tables over 30", measure(100, "cost", "processorMs") / thirty, 3.33, "x");

    // The temporary house lives to the end of this statement, which is after run() has returned
    // the figures.
    const Figures swiping = House(30, 1).run("swipe");
    check("Lobby swipe, 99th-percentile frame", swiping["frameMs"], frameBudgetMs, "ms");
    check("Lobby, resident memory", swiping["megabytes"], 120, "MB");
}

void measureJoins() {
    for (const QString game : {"BA", "BI", "DT", "RO", "SD", "HC"}) {
        const House house(6, 1);
        check("First join to first frame, " + game, median([&] { return house.run("", game)["joinMs"]; }), 50,
              "ms");
    }
}

void measureTable() {
    check("Baccarat with video, roads and payout, 99th-percentile frame",
          House(6, 2).run("round", "BA")["frameMs"], frameBudgetMs, "ms");
}

void measureVideo() {
    const Figures figures = House(6, 1).run("video", "BA");
    // A figure that the child did not print reads as 0 here. This check therefore also catches a
    // missing one, and it keeps the division by the ffmpeg time below from dividing by 0.
    require(figures["framesPerSecond"] > 23 && figures["ffmpegSeconds"] > 0, "The video did not play");
    note("Processor time for 12 s of 720p video, ffmpeg", figures["ffmpegSeconds"], "s");
    note("Processor time for 12 s of 720p video, the whole app", figures["appSeconds"], "s");
    check("  the app over ffmpeg", figures["appSeconds"] / figures["ffmpegSeconds"], 2, "x");
    check("Table with video, resident memory", figures["megabytes"], 150, "MB");
}

void measureRoulette() {
    const Figures figures = House(6, 1).run("zoom", "RO");
    // The scenario counts the stacks that hold a bet after its taps. With fewer than 157 the
    // frames would have been cheaper to draw than the line below claims.
    require(figures["stacks"] == 157, "The Roulette board was not full");
    check("Roulette, 157 stacks and zooming video, 99th-percentile frame", figures["frameMs"], frameBudgetMs,
          "ms");
}

void measureIdle() {
    // The house is frozen during the count, so even one frame means that the app redraws by
    // itself.
    check("Frames in 3 s while nothing changes, lobby", House(3, 100).run("idle")["frames"], 0, "");
    check("Frames in 3 s while nothing changes, Sedie", House(6, 100).run("idle", "SD")["frames"], 0, "");
}

void measureSoak() {
    const Figures figures = runChild("orvane-bench", {"--soak"});
    // 200 joins of 5 rounds each. A round counts only if its table held a stake, so a bet that did
    // not go through shows up here.
    require(figures["rounds"] == 1000, "Not every round of the soak had a bet");
    check("Soak of 1,000 rounds and 200 joins: wrong balances", figures["wrongBalances"], 0, "");
    check("  growth of resident memory after warm-up", figures["growthPercent"], 5, "%");
    check("  sockets gained after warm-up", figures["socketsGained"], 0, "");
    check("  connections left at the end", figures["connectionsLeft"], 0, "");
    check("  timers left at the end", figures["timersLeft"], 0, "");
}

} // namespace

bool printReport(const QStringList& groups) {
    const std::pair<QString, void (*)()> all[] = {{"start", measureStart}, {"lobby", measureLobby},
                                                  {"join", measureJoins},  {"table", measureTable},
                                                  {"video", measureVideo}, {"roulette", measureRoulette},
                                                  {"idle", measureIdle},   {"soak", measureSoak}};
    // Groups run in the order of this table, not in the order asked for, and a name that is not in
    // it selects nothing.
    for (const auto& [name, measure] : all) {
        if (groups.isEmpty() || groups.contains(name))
            measure();
    }
    return allMet;
}

} // namespace orvane::bench
