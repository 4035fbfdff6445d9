/*
 * One executable in several roles, chosen by its first argument: a house, an app that plays a
 * scenario, the soak, or else the report, which starts the other roles as children.
 */
#include "Child.h"
#include "Report.h"
#include "Scenarios.h"
#include "host/Program.h"
#include "support/Events.h"

#include <QGuiApplication>

#include <iostream>

using namespace orvane;

namespace {

/// --scenario NAME GAME HOUSE_PID SETTINGS
int playScenario(char** argv) {
    // An array and not a literal, since argv needs writable characters. The closing nullptr is not
    // part of the count of 3.
    char option[] = "--config";
    char* appArguments[] = {argv[0], option, argv[5], nullptr};
    return host::runProgram(3, appArguments, [argv](platform::Stage& stage) {
        bench::runScenario(argv[2], stage, argv[3], QString(argv[4]).toInt());
        return 0;
    });
}

} // namespace

int main(int argc, char** argv) try {
    const QString mode = argc > 1 ? argv[1] : "";
    if (mode == "--house" && argc == 4)
        return bench::House::serve(argc, argv, QString(argv[2]).toInt(), QString(argv[3]).toDouble());
    if (mode == "--scenario" && argc == 6)
        return playScenario(argv);

    // Qt picks its platform when the application object is built, so this has to come first.
    test::useHeadlessPlatform();
    const QGuiApplication app(argc, argv);
    // Exit code 1 means a missed budget and 2 an exception. runChild() treats both as a failure.
    if (mode != "--soak")
        return bench::printReport(QGuiApplication::arguments().mid(1)) ? 0 : 1;
    bench::runSoak();
    return 0;
} catch (const std::exception& fault) {
    std::cerr << "orvane-bench: " << fault.what() << '\n';
    return 2;
}
