/*
 * Runs a scripted tour of the app against a casino served on the loopback address, and turns the
 * outcome into an exit status. The command line is read first, then the environment is pointed at
 * a temporary folder, and only then are the GUI application, casino, stage and app built. A
 * warning logged through Qt at any point fails a run whose tour passed, because the message
 * handler and the final check share one counter.
 */
#include "host/App.h"
#include "tour/Tour.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>

using namespace orvane;

namespace {

constexpr int usageError = 2;
constexpr double pace = 4;

struct Options {
    QDir folder;
    QString letter;
    QSize size;
};

/// The render thread may warn too.
std::atomic<int> warnings = 0;

// Critical and fatal messages count as well; only debug and info are dropped.
void countWarnings(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    ++warnings;
    std::fprintf(stderr, "warning: %s\n", qPrintable(text));
}

// Hands the status back so that a caller can report and return in one statement.
int fail(const QString& fault, int status = EXIT_FAILURE) {
    std::fprintf(stderr, "orvane-tour: %s\n", qPrintable(fault));
    return status;
}

/// Needs no display. `--help` and a fault end the program here.
Options readCommandLine(int argc, char** argv) {
    // Qt allows one application object at a time, so this one has to be gone before takeTour makes
    // its own.
    const QCoreApplication withoutDisplay(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays a round of every game at the practice casino and checks it.\n"
                                     "It runs offscreen unless QT_QPA_PLATFORM says otherwise.");
    parser.addHelpOption();
    parser.addPositionalArgument("DIR", "The folder for the screenshots.");
    const QCommandLineOption letter("language", "E, G, B, V, K, J, M or T (E).", "LETTER", "E");
    const QCommandLineOption size("size", "The size of the window (1280x720).", "WxH", "1280x720");
    parser.addOptions({letter, size});
    parser.process(withoutDisplay);

    const auto require = [](bool holds, const QString& fault) {
        if (!holds)
            std::exit(fail(fault, usageError));
    };
    // Each side has three or four digits and no leading zero, so 100 to 9999: "1280x720" gives
    // 1280 and 720, while "99x720" is refused. The toInt calls below therefore cannot fail.
    const auto sides = QRegularExpression(R"(^([1-9]\d{2,3})x([1-9]\d{2,3})$)").match(parser.value(size));
    require(sides.hasMatch(), "--size takes a size such as 2560x1440");
    require(parser.value(letter).contains(QRegularExpression("^[EGBVKJMT]$")), "--language takes a letter");
    require(parser.positionalArguments().size() == 1, "name one folder for the screenshots");
    const QDir folder(parser.positionalArguments().first());
    // Makes missing parents too, and succeeds if the folder is already there.
    require(folder.mkpath("."), "cannot make " + folder.path());
    return {folder, parser.value(letter), {sides.captured(1).toInt(), sides.captured(2).toInt()}};
}

/// Keeps the app away from the user's stored values, keychain and speakers.
void confineTo(const QTemporaryDir& home) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath("cache")));
    // A desktop's own has to stay, since its display is found there.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    // Nothing listens at this path, so a connection to the session bus fails.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(home.filePath("no-bus")));
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("no_proxy", "127.0.0.1");
}

// Locals end in reverse order, so the app goes before the stage and the house.
int takeTour(int argc, char** argv, const Options& options) {
    const QGuiApplication application(argc, argv);
    const platform::SystemClock clock;
    practice::Casino house({.pace = pace});
    if (!house.isListening())
        return fail("cannot listen on the loopback address");

    host::Settings settings = host::Settings::fromJson(house.settings());
    settings.casino["lang"] = options.letter;
    platform::Stage stage;
    stage.resize(options.size);
    const host::App app(stage, settings);
    stage.show();

    try {
        tour::Tour(stage, house, options.folder).run();
        return EXIT_SUCCESS;
    } catch (const tour::Failure& failure) {
        const QString picture = options.folder.filePath("failure.png");
        // The picture is named only if it was saved.
        return fail(failure.what() + (stage.grabWindow().save(picture) ? "; see " + picture : ""));
    }
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(countWarnings);
    const Options options = readCommandLine(argc, argv);
    // Outlives takeTour, so the folder is removed after the app has ended.
    const QTemporaryDir home;
    if (!home.isValid())
        return fail("cannot make a temporary folder");
    confineTo(home);
    drive::preferOffscreen();

    if (const int status = takeTour(argc, argv, options); status != EXIT_SUCCESS)
        return status;
    // Read after takeTour returns, so warnings from the teardown count too.
    if (warnings > 0)
        return fail(QString("%1 warning(s)").arg(warnings.load()));
    std::printf("The tour has passed. Its screenshots are in %s\n", qPrintable(options.folder.path()));
}
