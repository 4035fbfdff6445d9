// orvane-fuzz-seeds FOLDER: plays at the practice casino, and writes what happened as inputs for each target.

#include "fuzz/Script.h"
#include "fuzz/Targets.h"
#include "fuzz/Wiretap.h"
#include "practice/Casino.h"
#include "support/CasinoFixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QRegularExpression>

namespace orvane::fuzz {
namespace {

using platform::rtmp::Command;
using practice::Phase;

/// A visit to the practice casino that writes its own script.
class Visit : private test::CasinoFixture {
public:
    // The casino and the wiretap are members with initializers, so both are up before this body
    // starts the app against them.
    Visit() { startAgainst(wiretap.host()); }

    void browseLobby() {
        advance(3s);
        // A step is noted before it is carried out, so time that passes during it is counted in
        // the next wait.
        note({"swipe", "1000,300", {"300,300"}});
        swipe({1000, 300}, {300, 300});
        advance(3s);
        press({"filterSD", "filterALL"});
        advance(25s);
        press({"table1/btnPlay", "table1/row0", "btnBack"});
    }

    void playRound(const QString& game) {
        static const QHash<QString, QString> spots{{"BA", "Banker"},  {"BI", "Player"}, {"DT", "Dragon"},
                                                   {"RO", "640,330"}, {"SD", "SdOd"},   {"HC", "hl2"}};
        // The cast works only while tableTargets and GameType have the same order, and the lookup
        // only because the house below has one table for each game.
        const practice::Table& table = house.table(practice::GameType(tableTargets.indexOf(game)));
        const QString tile = "table" + QString::number(table.id);
        press({"filter" + game, tile + "/btnPlay"});
        // Drops the way through the lobby, since a session for a table target joins the table by
        // itself. The config lines are kept apart and survive this.
        steps.clear();
        tap(tile + "/row0");

        press({spots[game], "btnClear", spots[game], spots[game], "btnConfirm"});
        // Two loops are needed: the first runs until the window closes, the second through dealing
        // and result until the next one opens. Nothing is noted meanwhile, so the next press
        // writes the whole span as one wait.
        while (table.phase() == Phase::Betting)
            advance(1s);
        while (table.phase() != Phase::Betting)
            advance(1s);
        press({"btnRebet", "btnConfirm", "btnInfo", "btnSetup", "btnSetup", "btnRecentBet", "btnClose"});
    }

    QByteArray script() const { return config + steps; }
    QByteArray bytes() const { return wiretap.latestBytes(); }

private:
    void TestBody() override {}

    void press(const QStringList& targets) {
        for (const QString& what : targets) {
            note({"tap", what});
            // A comma marks a position instead of a name: "640,330" is tapped at x 640, y 330.
            if (what.contains(','))
                tap(QPointF(what.section(',', 0, 0).toInt(), what.section(',', 1, 1).toInt()));
            else
                tap(what);
        }
        note({"draw"});
    }

    // Relies on the app opening its main connection first. Whatever number above 0 a later
    // connection has, its commands are noted as a table's.
    void hear(std::size_t connection, const Command& command) {
        if (command.name == "setConfigMobile")
            noteConfig(command.arguments.value(0).toByteArray());
        else if (command.name != "_result")
            note({connection == 0 ? "main" : "table", command.name, command.arguments});
    }

    /// Without the hosts, for which a session puts in its own.
    void noteConfig(const QByteArray& json) {
        // The match includes the slash after the port, so an address that ends in "/K1" is kept as
        // "K1". The port differs from run to run and would be of no use in a seed.
        static const QRegularExpression host(R"((http://)?127\.0\.0\.1:\d+/)");
        for (const QJsonValue entry : QJsonDocument::fromJson(json).array())
            config +=
                Step{"config", entry["key"].toString(), {entry["data"].toString().remove(host)}}.toLine();
    }

    void note(const Step& step) {
        // The exchange returns the old time and stores the new one. If the last note was at 3000
        // ms and it is now 6000 ms, a wait of 3000 is written ahead of the step.
        if (const Millis passed = clock.now() - std::exchange(lastNoted, clock.now()); passed > 0ms)
            steps += Step{"wait", QString::number(passed.count())}.toLine();
        steps += step.toLine();
    }

    QByteArray config;
    QByteArray steps;
    Millis lastNoted{0};
    practice::Casino house{{.tables = practice::gameTypeCount, .pace = 2, .video = false}};
    // Declared last because its initializer needs the house's port, and because hear writes to the
    // members above.
    Wiretap wiretap{house.host().section(':', 1).toUShort(), std::bind_front(&Visit::hear, this)};
};

void save(const QDir& folder, const QString& target, const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(target + '/' + name));
    // The folder must exist before the open, and a write that falls short counts as a failure too.
    if (!folder.mkpath(target) || !file.open(QFile::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(file.fileName()));
}

void recordAll(const QDir& folder) {
    for (const QString& screen : QStringList{lobbyTarget} + tableTargets) {
        // A fresh visit for each screen gives every script its own casino, clock reading and
        // captured bytes.
        Visit visit;
        if (screen == lobbyTarget)
            visit.browseLobby();
        else
            visit.playRound(screen);
        save(folder, screen, "practice", visit.script());
        save(folder, decoderTarget, "practice-" + screen, visit.bytes());
    }
}

} // namespace
} // namespace orvane::fuzz

int main(int argc, char** argv) {
    orvane::test::useHeadlessPlatform();
    const QGuiApplication app(argc, argv);
    // Checked after the application is built, because Qt removes the arguments it recognizes from
    // argc.
    if (argc != 2)
        qFatal("Usage: orvane-fuzz-seeds FOLDER");
    orvane::fuzz::recordAll(QDir(argv[1]));
}
