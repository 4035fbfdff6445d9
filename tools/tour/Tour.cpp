/*
 * Taps its way from the lobby to a table of each game in visits, places a bet, rigs the draws and
 * checks the balance on the screen against the house's own. Taps, pauses and screenshots go
 * through the driver as text commands, and the app gets to run during these. The house lives in
 * the same process, so phases and stakes are read from it directly, while bets are made through
 * the window. All waiting goes through await; a timeout, a driver error or a wrong bet throws
 * Failure and ends the tour.
 */
#include "tour/Tour.h"

#include "drive/Input.h"
#include "platform/display/Bitmap.h"

#include <QDeadlineTimer>
#include <QLocale>

#include <iostream>

namespace orvane::tour {

using practice::GameType;
using practice::Money;
using practice::Phase;
using practice::Table;

namespace {

/// Longer than a whole round, also on a busy machine.
constexpr std::chrono::seconds patience = 40s;
constexpr int windowsToTry = 4;
constexpr int secondsForABet = 2;

/// A tap puts the table's minimum on a spot.
constexpr int chipsPerBet = 2;
constexpr Money stake = chipsPerBet * practice::betRanges[0].min;

// The winnings leave out the returned stake: num17 adds 35 stakes to the balance held before the
// bet. The report is opened at the last entry, and its paths begin with hc as that entry's button
// does, so FishPrawnCrab has to stay last.
const Visit visits[] = {
    {GameType::Baccarat, "baccarat", "bacaratBetButtonControl/Player", "BaDeal", {104, 205, 312, 407}, stake},
    {GameType::BaccaratInsurance,
     "insurance",
     "bacInsBetButtonControl/Banker",
     "BiBank",
     {101, 202, 313, 406, 310},
     practice::winnings(stake, 95)},
    {GameType::DragonTiger, "dragon-tiger", "draTigBetButtonControl/Dragon", "DtDWin", {112, 210}, stake},
    {GameType::Roulette, "roulette", "roBetPlace/buttons/num17", "RoDb", {17}, 35 * stake},
    {GameType::Sedie,
     "sedie",
     "sedieBetButtonControl/SdOd",
     "SdOd",
     {1, 0, 1, 1},
     practice::winnings(stake, 97)},
    {GameType::FishPrawnCrab, "fish-prawn-crab", "hcBetButtonControl/hl2", "hl2", {2, 4, 2}, 2 * stake},
};

// The texts on the screen are compared with this letter by letter, so grouping and decimals
// matter: 1234.5 is written 1,234.50.
QString written(Money amount) {
    return QLocale(QLocale::English).toString(double(amount) / practice::unit, 'f', 2);
}

void report(const QString& line) {
    std::cout << line.toStdString() << std::endl;
}

} // namespace

Tour::Tour(platform::Stage& stage, practice::Casino& house, const QDir& folder)
    : stage(stage), house(house), folder(folder) {}

void Tour::run() {
    await("the lobby", [this] { return isShown("btnPlay") && !isShown("preload"); });
    // Gives the roads and the portraits time to arrive.
    command("pause 1");
    settle();
    shoot("lobby");

    for (const Visit& visit : visits) {
        Table& table = house.table(visit.game);
        join(table);
        if (visit.game == GameType::Baccarat)
            showPanels(table);
        if (visit.game == GameType::Roulette)
            showPanel("limits", "roBetLimitControl/btn", "roBetLimitPanel", "roBetLimitPanel/btnClose");
        play(visit);
        if (&visit == &*std::rbegin(visits))
            showReport();
        leave();
    }
}

void Tour::play(const Visit& visit) {
    Table& table = house.table(visit.game);
    // With 1,000 to start and a stake of 100 on num17, the balance has to go to 900 and then to
    // 4,500.
    const Money before = house.balance();
    expectBalance(before);

    placeBet(table, visit);
    expectBalance(before - stake);
    awaitVideo(table);
    settle();
    shoot(visit.name + "-betting");

    watchResult(table, visit);
    expectBalance(before + visit.winnings);
    report(QString("%1: staked %2, won %3, balance %4")
               .arg(visit.name, written(stake), written(visit.winnings), written(house.balance())));
}

void Tour::join(Table& table) {
    const QString tile = "table" + QString::number(table.id);
    tap("filter" + table.game.code);
    tap(tile + "/btnPlay");
    tap(tile + "/row0");
    await("table " + table.name(), [this] { return isShown("tableScreen") && !isShown("preload"); });
    awaitVideo(table);
}

void Tour::awaitVideo(const Table& table) {
    if (table.game.equipment == practice::Equipment::Bowl)
        return;
    await("the dealer's video", [this] {
        // The cast gives null while no surface is shown, and a surface may still have a null
        // image, so both count as still waiting.
        const auto* surface =
            qobject_cast<platform::Bitmap*>(drive::findShown(stage.root(), "player/surface"));
        return surface && !surface->image().isNull() && !isShown("spinner");
    });
}

void Tour::leave() {
    tap("tableScreen/btnBack");
    await("the way back", [this] { return isShown("btnPlay") && !isShown("preload"); });
}

void Tour::showPanels(Table& table) {
    // A Confirm without chips raises the alert.
    confirm(table, {}, [this] { return isShown("baAlert"); });
    shoot("panel-alert");
    tap("baAlert/btnClose");
    showPanel("setup", "btnSetup", "baGameSetup", "btnSetup");
    showPanel("info", "btnInfo", "baGameInfo", "btnInfo");
}

void Tour::showPanel(const QString& name, const QString& opener, const QString& panel,
                     const QString& closer) {
    tap(opener);
    await(panel, [&] { return isShown(panel); });
    shoot("panel-" + name);
    tap(closer);
    // Waits for the panel to go, so that it cannot be in the way of the next tap.
    await(panel + " to close", [&] { return !isShown(panel); });
}

void Tour::showReport() {
    tap("btnRecentBet");
    // Rows count from 0, so six visits are all listed once row5 is shown.
    const QString oldestBet = QString("hcRecentBet/row%1").arg(std::size(visits) - 1);
    await("every bet in the report", [&] { return isShown(oldestBet); });
    shoot("panel-report");
    tap("hcRecentBet/btnClose");
}

void Tour::placeBet(Table& table, const Visit& visit) {
    // At once: the window may close before the tour has its next turn.
    const QObject whileBetting;
    // The connection ends with whileBetting, when this method returns, so the captured references
    // stay valid and later changes of the stakes rig nothing.
    QObject::connect(&table, &Table::stakesChanged, &whileBetting, [&] { table.rig(visit.draws); });

    confirm(table, QStringList(chipsPerBet, visit.spot), [&] { return !table.stakes().isEmpty(); });
    // Code and amount must both match, and no other stake may be on the table.
    if (table.stakes() != practice::Stakes{{visit.betCode, stake}})
        throw Failure("the house booked another bet, on " + table.stakes().keys().join(", "));
}

void Tour::watchResult(Table& table, const Visit& visit) {
    if (visit.game == GameType::BaccaratInsurance) {
        await("the offer", [&] { return table.phase() == Phase::Insurance && isShown("btnConfirm"); });
        settle();
        shoot(visit.name + "-offer");
    }
    const QString won = written(visit.winnings);
    // The space keeps a larger sum from passing: 1,100.00 also ends in 100.00.
    await("a win of " + won, [&] { return textOf("tfStatus").endsWith(' ' + won); });
    // Lets the winnings land on their spot.
    command("pause 0.6");
    shoot(visit.name + "-result");
}

void Tour::confirm(Table& table, const QStringList& spots, const std::function<bool()>& hasWorked) {
    for (int window = 0; window < windowsToTry; ++window) {
        // A window with less than 2 seconds left is waited out in favour of the next one.
        await("a betting window", [&] {
            return table.phase() == Phase::Betting && table.secondsLeft() >= secondsForABet &&
                   isShown("btnConfirm");
        });
        if (confirmInThisWindow(table, spots, hasWorked))
            return;
        report("missed a betting window at " + table.name());
    }
    throw Failure(QString("missed %1 betting windows in a row").arg(windowsToTry));
}

bool Tour::confirmInThisWindow(Table& table, const QStringList& spots,
                               const std::function<bool()>& hasWorked) {
    bool cameLate = false;
    const QObject whileBetting;
    // The phase is read as the order reaches the house, since it may have moved on by the time the
    // tour looks again.
    QObject::connect(&house, &practice::Casino::called, &whileBetting, [&](const QString& call) {
        if (call == practice::wire::betCall(table.game))
            cameLate = table.phase() != Phase::Betting;
    });

    // A window opens with a call for the confirmed bets, whose answer may sweep pending chips away.
    settle();
    bool isOpen = isShown("btnConfirm");
    // The window is looked at again before each tap, because a tap on a button that has gone would
    // wait out the whole patience.
    for (const QString& button : spots + QStringList{"btnConfirm"}) {
        if (!isOpen)
            return false;
        tap(button);
        isOpen = isShown("btnConfirm");
    }
    // A Confirm in an open window has to work, unless the order crosses the house's "no more bets".
    if (isOpen)
        await("Confirm to work", [&] { return hasWorked() || cameLate; });
    else
        settle();
    // An order that came late has not worked, so this gives false and confirm goes on to the next
    // window.
    return hasWorked();
}

void Tour::expectBalance(Money expected) {
    await("the balance " + written(expected),
          [&] { return textOf("tfBalance") == written(expected) && house.balance() == expected; });
}

void Tour::settle() {
    // Counted in turns of the event loop, so that it stretches on a busy machine.
    constexpr int turns = 10;
    // Ten pauses of 0.02 seconds add up to about 0.2 seconds at the least.
    for (int turn = 0; turn < turns; ++turn)
        command("pause 0.02");
}

void Tour::command(const QString& line) {
    const QJsonObject answer = driver.execute(line);
    if (answer.contains("error"))
        throw Failure(answer["error"].toString());
}

void Tour::shoot(const QString& name) {
    command("shot " + folder.filePath(name + ".png"));
}

void Tour::tap(const QString& path) {
    // The driver's own tap does not wait for the item. Once await has seen it, the event loop gets
    // no turn before the tap looks it up again.
    await(path, [&] { return isShown(path); });
    command("tap " + path);
}

void Tour::await(const QString& what, const std::function<bool()>& condition) {
    // The condition is tested before the deadline, and a pause follows each failed look, because
    // the app needs the event loop to turn in order to move on.
    for (const QDeadlineTimer deadline(patience); !condition(); command("pause 0.01")) {
        if (deadline.hasExpired())
            throw Failure("waited in vain for " + what);
    }
}

bool Tour::isShown(const QString& path) const {
    return drive::findShown(stage.root(), path) != nullptr;
}

QString Tour::textOf(const QString& path) const {
    const QQuickItem* field = drive::findShown(stage.root(), path);
    // A field that is not shown reads as empty, so a wait for its text goes on instead of failing.
    return field ? field->property("text").toString() : QString();
}

} // namespace orvane::tour
