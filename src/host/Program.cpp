/*
 * Turns the command line into settings and runs the app with them until the event loop ends. The
 * work has two phases, each with its own Qt application object: the first only parses and loads,
 * so bad input is reported before a window or a display is needed. The second builds the stage and
 * the app, then hands control to the caller's event loop.
 */
#include "host/Program.h"

#include "core/StringManager.h"
#include "host/App.h"
#include "platform/time/Clock.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

namespace orvane::host {

namespace {

constexpr int badStartStatus = 2;

/// Needs no display. `--help` and `--version` end the program here.
Settings readCommandLine(int argc, char** argv) {
    // Lives only inside this function, because Qt allows one application object at a time and
    // `runProgram` creates the graphical one afterwards.
    const QCoreApplication withoutDisplay(argc, argv);
    QCoreApplication::setApplicationVersion(ORVANE_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A touch client for live-dealer casino tables.\n"
        "The password and the session come from ORVANE_PASSWORD and ORVANE_SESSION.");
    const QCommandLineOption help({"h", "help"}, "Displays this help.");
    const QCommandLineOption config("config", "The settings file (JSON).", "FILE");
    const QCommandLineOption lang("lang", "The language, kept for later runs: en, vn, cn, th or id.", "CODE");
    const QCommandLineOption remember(
        "remember", "Keeps the user and the password, encrypted, for runs without ORVANE_PASSWORD.");
    parser.addOptions({help, config, lang, remember});
    const QCommandLineOption version = parser.addVersionOption();

    // `parse` reports a bad option by its result, whereas `process` would end the program itself
    // and bypass the status 2.
    if (!parser.parse(QCoreApplication::arguments()))
        throw SettingsError(parser.errorText());
    // Help and version come before the check for `--config`, so that they work without a settings
    // file.
    if (parser.isSet(help))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();
    if (!parser.isSet(config) || !parser.positionalArguments().isEmpty())
        throw SettingsError("name the settings file with --config FILE");
    // An empty `--lang` value is refused here too, so an empty `settings.language` later means
    // that the option was not given.
    if (parser.isSet(lang) && !core::StringManager::isLanguage(parser.value(lang)))
        throw SettingsError("--lang takes en, vn, cn, th or id");

    Settings settings = Settings::load(parser.value(config));
    settings.language = parser.value(lang);
    settings.remember = parser.isSet(remember);
    return settings;
}

} // namespace

int runProgram(int argc, char** argv, const EventLoop& eventLoop) {
    Settings settings;
    try {
        settings = readCommandLine(argc, argv);
    } catch (const SettingsError& fault) {
        std::fprintf(stderr, "orvane: %s\n", fault.what());
        return badStartStatus;
    }

    const QGuiApplication application(argc, argv);
    // The order of these locals matters: they are destroyed in reverse, so the app goes first,
    // while its stage, the clock and the application still exist.
    const platform::SystemClock clock;
    platform::Stage stage;
    stage.setMinimumSize(platform::Stage::designSize / 4);
    const App app(stage, settings);
    stage.show();
    return eventLoop(stage);
}

} // namespace orvane::host
