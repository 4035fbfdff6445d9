/*
 * Runs a practice casino for the app on the loopback address until SIGINT or SIGTERM arrives. The
 * command line becomes the options that the casino is built from, and the settings that the app
 * needs then go to standard output or a file. Faults end the process through one function, with
 * status 2 for bad arguments and EXIT_FAILURE for the rest. The two signals reach the event loop
 * as activity on a descriptor, so stopping is an ordinary return from exec().
 */
#include "practice/Casino.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSocketNotifier>

#include <csignal>
#include <iostream>
#include <sys/signalfd.h>

using namespace orvane;

namespace {

constexpr int usageError = 2;

// std::exit() does not unwind the stack, so the locals of the callers, the casino among them, are
// not destroyed.
[[noreturn]] void fail(const QString& fault, int status) {
    std::cerr << "orvane-practice: " << fault.toStdString() << '\n';
    std::exit(status);
}

template <typename Number>
Number numberOf(const QCommandLineParser& parser, const QString& option, Number usual, Number min,
                Number max) {
    if (!parser.isSet(option))
        return usual;
    bool isNumber = false;
    const double value = parser.value(option).toDouble(&isNumber);
    if (!isNumber || !(value >= min && value <= max) || Number(value) != value)
        fail(QString("--%1 takes a number from %2 to %3").arg(option).arg(min).arg(max), usageError);
    return Number(value);
}

void parseCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription("A play-money casino for Orvane, on this machine only.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {"write-config", "Write the app's settings to <file> instead of standard output.", "file"},
        {"seed", "Repeat the run with the seed <n>.", "n"},
        {"tables", "Open <n> tables (7).", "n"},
        {"pace", "Deal up to <n> times as fast (1).", "n"},
        {"verbose", "Tell on standard error of each call, betting window and accepted bet."},
    });
    // process() alone would end with its own message and status on an error, so parse() runs first
    // to report through fail(). What is left for process() is to carry out --help and --version,
    // which print and exit.
    if (!parser.parse(QCoreApplication::arguments()))
        fail(parser.errorText(), usageError);
    if (!parser.positionalArguments().isEmpty())
        fail("unexpected argument " + parser.positionalArguments().first(), usageError);
    parser.process(QCoreApplication::arguments());
}

practice::Options optionsOf(const QCommandLineParser& parser) {
    const practice::Options usual;
    return {
        .seed = numberOf<quint32>(parser, "seed", QRandomGenerator::global()->generate(), 0, UINT32_MAX),
        .tables = numberOf(parser, "tables", usual.tables, 1, practice::Options::maxTables),
        .pace = numberOf(parser, "pace", usual.pace, 1.0, 100.0),
    };
}

/// The file appears whole, so whoever waits for it may start the app as soon as it is there.
void writeFile(const QString& path, const QByteArray& contents) {
    // The data goes to a temporary file that commit() renames into place, so until then an older
    // file at the path keeps its contents.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) < 0 || !file.commit())
        fail(path + ": " + file.errorString(), EXIT_FAILURE);
}

/// Calls are told by name alone, since their arguments hold the session.
void narrate(const practice::Casino& casino) {
    const auto tell = [](const QString& line) { std::cerr << (line + '\n').toStdString(); };
    QObject::connect(&casino, &practice::Casino::called, &casino,
                     [=](const QString& name) { tell("call " + name); });
    for (const auto& each : casino.tables()) {
        // The lambdas keep this bare pointer. The table is also the sender, so its connections go
        // when it does.
        const practice::Table* table = each.get();
        QObject::connect(table, &practice::Table::bettingOpened, &casino,
                         [=] { tell(table->name() + " opens betting"); });
        QObject::connect(table, &practice::Table::stakesChanged, &casino, [=] {
            // One change tells all the stakes that the table holds, not just the new one. Stakes
            // are in hundredths, so 1050 is told as 10.5.
            for (const auto& [code, stake] : table->stakes().asKeyValueRange())
                tell(QString("%1 holds %2 on %3")
                         .arg(table->name())
                         .arg(double(stake) / practice::unit)
                         .arg(code));
        });
    }
}

/// A descriptor that becomes readable on SIGINT or SIGTERM, in place of their usual effect.
int stopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    // The signals must be blocked, or they would still end the process instead of waiting in the
    // descriptor.
    sigprocmask(SIG_BLOCK, &set, nullptr);
    return signalfd(-1, &set, SFD_CLOEXEC);
}

} // namespace

int main(int argc, char** argv) {
    // This comes before the application object because new threads inherit the signal mask. A
    // thread started earlier would leave the signals unblocked for itself.
    const int stopDescriptor = stopSignals();
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(ORVANE_VERSION);
    const QSocketNotifier stop(stopDescriptor, QSocketNotifier::Read);
    QObject::connect(&stop, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

    QCommandLineParser parser;
    parseCommandLine(parser);

    platform::SystemClock clock;
    practice::Casino casino(optionsOf(parser));
    if (!casino.isListening())
        fail("cannot listen on the loopback address", EXIT_FAILURE);
    if (parser.isSet("verbose"))
        narrate(casino);

    // The casino listens by now, so a reader may connect as soon as it has the settings. Standard
    // output is flushed because exec() blocks, and a reader at a pipe would otherwise wait for
    // text that sits in the buffer.
    const QByteArray settings = QJsonDocument(casino.settings()).toJson();
    if (parser.isSet("write-config"))
        writeFile(parser.value("write-config"), settings);
    else
        std::cout << settings.toStdString() << std::flush;
    return QCoreApplication::exec();
}
