#include "Child.h"
#include "Scenarios.h"
#include "support/Tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkReply>

#include <numeric>
#include <span>

namespace orvane::bench {

namespace {

using test::GameType;
using test::Phase;

constexpr int joins = 200;
constexpr int roundsPerJoin = 5;
constexpr int warmUpJoins = 36;

/// Once the lobby's photos have come, and their connections have had a moment to close.
qsizetype openSockets() {
    std::ignore = test::eventually([] { return !qApp->findChild<QNetworkReply*>(); });
    QEventLoop moment;
    QTimer::singleShot(500ms, &moment, &QEventLoop::quit);
    moment.exec();

    const QFileInfoList descriptors = QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files);
    return std::ranges::count_if(
        descriptors, [](const QFileInfo& file) { return file.symLinkTarget().contains("socket:"); });
}

/// Single readings swing by a tenth with the sprites of the moment, so it compares the joins right after
/// the warm-up with as many at the end.
double growthPercent(std::span<const double> megabytes) {
    const auto sum = [](std::span<const double> part) { return std::reduce(part.begin(), part.end()); };
    return 100 * (sum(megabytes.last(warmUpJoins)) / sum(megabytes.subspan(warmUpJoins, warmUpJoins)) - 1);
}

class Soak : public test::PracticeTable {
public:
    void TestBody() override {
        constexpr const char* spots[] = {"Banker", "Player", "Dragon", "red", "SdEv", "hl2"};
        options.pace = 100;
        std::vector<double> megabytes;
        qsizetype warmSockets = 0;
        for (int visit = 0; visit < joins; ++visit) {
            const auto game = GameType(visit % std::size(spots));
            join(game);
            for (int round = 0; round < roundsPerJoin; ++round)
                playRound(game, spots[int(game)]);
            tap("btnBack");
            calls.clear();
            heard.clear();
            megabytes.push_back(residentMegabytes());
            if (visit + 1 == warmUpJoins)
                warmSockets = openSockets();
        }
        report("rounds", roundsPlayed);
        report("wrongBalances", wrongBalances);
        report("growthPercent", growthPercent(megabytes));
        report("socketsGained", double(openSockets() - warmSockets));

        casino.setParentItem(nullptr);
        test::settle();
        report("connectionsLeft", house().connectionCount());
        // Each table of the house has one timer of its own.
        report("timersLeft", double(clock.pendingTimers()) - double(house().tables().size()));
    }

private:
    void playRound(GameType game, const QString& spot) {
        advanceUntil([&] { return table(game).phase() == Phase::Betting && takesBets(); });
        placeAndConfirm(spot);
        roundsPlayed += table(game).stakes().isEmpty() ? 0 : 1;
        advanceUntil(game, Phase::Result);
        advanceUntil([&] { return table(game).phase() != Phase::Result; });
        wrongBalances += balanceText() == houseBalance() ? 0 : 1;
    }

    int roundsPlayed = 0;
    int wrongBalances = 0;
};

} // namespace

void runSoak() {
    Soak().TestBody();
}

} // namespace orvane::bench
