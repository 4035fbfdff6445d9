/*
 * Starts the built executables as child processes and judges them from outside, by exit code,
 * output streams, files on disk and what a scripted server receives. A test first fills the
 * environment, then calls start, talks to the driver with one command per line, and finally
 * collects the exit status. The temporary folder serves the child as settings, data and runtime
 * directory, so successive runs within a test share what was stored.
 */
#include "support/Fixtures.h"
#include "support/ScriptedServer.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace orvane::test {
namespace {

using namespace testing;

/// The built programs, run as a user runs them.
class Program : public ClockTest {
protected:
    // The environment is handed over before the start because a running process no longer picks up
    // changes. Both XDG folders point into the temporary folder, which keeps the user's own data
    // out of the test.
    void start(const QString& program, const QStringList& arguments) {
        environment.insert("XDG_RUNTIME_DIR", folder.path());
        environment.insert("XDG_DATA_HOME", folder.path());
        process.setProcessEnvironment(environment);
        process.start(QDir(QCoreApplication::applicationDirPath()).filePath(program), arguments);
    }

    // A crash gives -1, so that it cannot pass for an ordinary exit code.
    int exitStatus() {
        EXPECT_TRUE(eventually([&] { return process.state() == QProcess::NotRunning; }));
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // The server name is pasted into the JSON unescaped and so must hold no quote or backslash.
    // The file closes when the function returns, which writes it out before the program reads it.
    QString writeSettings(const QString& server) {
        QFile file(folder.filePath("settings.json"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"casino":{"userId":"lan","lang":"E","server":")" + server.toUtf8() + R"("}})");
        return file.fileName();
    }

    // The driver answers a line with one line of JSON; an answer that is no object comes back
    // empty. Only standard output is read here, so the log on standard error stays complete for a
    // later check.
    QJsonObject command(const QString& line) {
        process.write(line.toUtf8() + '\n');
        EXPECT_TRUE(eventually([&] { return process.canReadLine(); })) << qPrintable(line);
        return QJsonDocument::fromJson(process.readLine()).object();
    }

    // Declared before the process, so that it is destroyed after it: the child has ended by the
    // time its folder is deleted.
    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess process;
};

TEST_F(Program, AnswersTheCommandLineWithoutADisplay) {
    // Names no platform plug-in of Qt, so a program that set up its display before reading these
    // options would fail.
    environment.insert("QT_QPA_PLATFORM", "none");
    for (const char* option : {"--help", "--version"}) {
        start("orvane", {option});
        EXPECT_EQ(exitStatus(), 0);
        EXPECT_THAT(process.readAllStandardOutput().toStdString(), HasSubstr("orvane"));
    }
    start("orvane", {"--config", "missing.json"});
    EXPECT_EQ(exitStatus(), 2);
    // Compares the whole output, so an additional warning would fail the test as well.
    EXPECT_EQ(QString(process.readAllStandardError()), "orvane: missing.json: No such file or directory\n");
}

TEST_F(Program, ALaterRunLogsInWithTheRememberedPasswordWhichIsNowhereOnDisk) {
    ScriptedServer server;
    const auto passwordSentWith = [&](const QStringList& options) {
        // The server outlives both runs, so a new login shows only as a count above the earlier
        // one.
        const qsizetype earlier = server.connectionCount();
        start("orvane-drive", QStringList{"--config", writeSettings(server.host())} + options);
        EXPECT_TRUE(eventually([&] { return server.connectionCount() > earlier; }));
        // The process object is used again, and it cannot start a second program until the first
        // has ended.
        command("quit");
        EXPECT_EQ(exitStatus(), 0);
        return server.main().login().arguments.value(2);
    };
    environment.insert("ORVANE_PASSWORD", "hush-1");
    EXPECT_EQ(passwordSentWith({"--remember"}), "hush-1");
    environment.remove("ORVANE_PASSWORD");
    // Neither the variable nor the option is given this time, so the password can only come from
    // what the first run stored.
    EXPECT_EQ(passwordSentWith({}), "hush-1");

    // Searches after both runs, and covers the settings file along with whatever the program put
    // in its data and runtime folders.
    for (QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("hush-1")) << qPrintable(file.fileName());
    }
}

TEST_F(Program, TheDriverRunsTheAppAndKeepsTheSecretsOutOfTheLog) {
    ScriptedServer server;
    environment.insert("ORVANE_PASSWORD", "hush-1");
    environment.insert("ORVANE_SESSION", "hush-2");
    start("orvane-drive", {"--config", writeSettings(server.host())});
    ASSERT_TRUE(eventually([&] { return server.connectionCount() == 1; }));
    EXPECT_THAT(server.main().login().arguments.first(5),
                ElementsAre("MEMBER", "lan", "hush-1", "0", "hush-2"));

    const QJsonObject ok{{"ok", true}};
    EXPECT_EQ(command("size 640 360"), ok);
    const QJsonObject spinner = command("tree mainCasino/preload");
    EXPECT_EQ(spinner["class"], "Preloader");
    EXPECT_EQ(spinner["rect"], (QJsonArray{0, 0, 640, 360}));
    EXPECT_EQ(command("tree preload/icon").value("children")[0]["class"], "Picture");
    // Each faulty command must be answered with an error and leave the driver running, since the
    // same process serves the commands below.
    for (const char* bad : {"dance", "tap nothing", "tap 900 1", "swipe 1 2", "wait nothing 0", "shot /"})
        EXPECT_TRUE(command(bad).contains("error")) << bad;

    // A third secret, this time sent by the server. All three begin with hush, so one search of
    // the log covers them.
    server.main().send("setSessionToken", {"hush-3@P@U@Lan"});
    EXPECT_EQ(command("gone preload"), ok);
    EXPECT_EQ(command("shot " + folder.filePath("a b.png")), ok);
    EXPECT_EQ(QImage(folder.filePath("a b.png")).size(), QSize(640, 360));
    EXPECT_EQ(command("quit"), ok);
    EXPECT_EQ(exitStatus(), 0);
    // The DEBUG part proves that something was logged; without it an empty log would pass the
    // search for secrets.
    EXPECT_THAT(process.readAllStandardError().toStdString(),
                AllOf(HasSubstr("---> DEBUG:"), Not(HasSubstr("hush"))));
}

} // namespace
} // namespace orvane::test
