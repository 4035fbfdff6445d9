/*
 * Runs the benchmark's programs as child processes and turns their output into figures. A child
 * prints one "name value" line per figure through report(), and runChild() splits those lines
 * again in the parent, so both must keep the same format. A House keeps one casino process alive
 * for its own lifetime and passes that casino's settings to each app run by way of a file in its
 * temporary folder.
 */
#include "Child.h"

#include "practice/Casino.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>

#include <iostream>

#include <unistd.h>

namespace orvane::bench {

namespace {

constexpr auto self = "orvane-bench";

QString pathOf(const QString& program) {
    return QCoreApplication::applicationDirPath() + '/' + program;
}

} // namespace

Figures runChild(const QString& program, const QStringList& arguments) {
    QProcess child;
    QElapsedTimer sinceStart;
    sinceStart.start();
    child.start(pathOf(program), arguments);
    child.waitForReadyRead(-1);
    Figures figures{{"firstLineMs", double(sinceStart.nsecsElapsed()) / 1e6}};

    child.waitForFinished(-1);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw std::runtime_error(arguments.join(' ').toStdString() + ": " +
                                 child.readAllStandardError().toStdString());
    // "frameMs 7.5" becomes figures["frameMs"] = 7.5. A name printed twice keeps its last value.
    for (const QString& line : QString(child.readAll()).split('\n'))
        figures[line.section(' ', 0, 0)] = line.section(' ', 1).toDouble();
    return figures;
}

void report(const char* name, double value) {
    // The flush of std::endl matters: the parent takes "firstLineMs" when the first line reaches
    // the pipe, not when the child ends.
    std::cout << name << ' ' << value << std::endl;
}

double residentMegabytes() {
    QFile pages("/proc/self/statm");
    pages.open(QFile::ReadOnly);
    // The second field of statm counts resident pages: 25,600 pages of 4,096 bytes give 100.
    return pages.readAll().split(' ').at(1).toDouble() * double(getpagesize()) / (1 << 20);
}

House::House(int tables, double pace) {
    process.start(pathOf(self), {"--house", QString::number(tables), QString::number(pace)});
    if (!process.waitForReadyRead())
        throw std::runtime_error("The practice casino does not start");
    QFile settings(folder.filePath("settings.json"));
    settings.open(QFile::WriteOnly);
    settings.write(process.readAll());
}

House::~House() {
    // SIGKILL also ends a house that the idle scenario has left stopped.
    process.kill();
    process.waitForFinished();
}

Figures House::run(const QString& scenario, const QString& gameCode) const {
    // Set in this process, because the child inherits its environment.
    qputenv("XDG_DATA_HOME", folder.path().toUtf8());
    return runChild(self, {"--scenario", scenario, gameCode, QString::number(process.processId()),
                           folder.filePath("settings.json")});
}

int House::serve(int argc, char** argv, int tables, double pace) {
    const QCoreApplication app(argc, argv);
    const platform::SystemClock clock;
    const practice::Casino casino({.tables = tables, .pace = pace, .fullRoads = true});
    // Flushed at once, since the constructor in the parent waits for this text and the event loop
    // below keeps the process running.
    std::cout << QJsonDocument(casino.settings()).toJson().toStdString() << std::flush;
    return QCoreApplication::exec();
}

} // namespace orvane::bench
