/*
 * Turns one table's signals and a client's calls into messages on a single connection. The
 * constructor registers the calls, connects the table's signals, adds what cards or a bowl need,
 * and last confirms the connection. Texts about the round are built from the table's state at the
 * moment of sending, so this class keeps no copy that could go stale. Bets travel the other way:
 * the arguments become an order, the table judges it, and its verdict is the answer.
 */
#include "practice/TableService.h"

#include "practice/Wire.h"

namespace orvane::practice {

namespace {

constexpr int afterTableId = 1;

} // namespace

TableService::TableService(ServerConnection& connection, const Player& player, Table& table)
    : Service(connection, player), table(table) {
    serveCalls();
    followRounds();
    if (table.game.equipment == Equipment::Cards)
        serveCardCalls();
    if (table.game.equipment == Equipment::Bowl)
        followBowl();
    send("confirmedConnection", {wire::ok});
}

void TableService::serveCalls() {
    // A client that arrives while betting is open has missed the signal that announced it, so it
    // gets the count-down here. In any other phase the status alone goes out.
    const auto greet = [this](auto&) {
        sendStatus("setBetStatus");
        if (table.phase() == Phase::Betting)
            sendBettingStart();
    };
    const auto report = [this](const QVariantList& arguments) {
        // A missing argument reads as 0, and recentBets() raises both the page and its size to at
        // least 1.
        return wire::recentBets(player.recentBets(), arguments.value(3).toInt(), arguments.value(4).toInt());
    };
    handle("getBetStatus", "setBetStatus", greet, afterTableId);
    answer("getRecentBet", "setRecentBet", report, afterTableId);
    answer("getExchange", "setExchangeRate", [](auto&) { return "1"; });
    answer("getUserMinMax", "setUserMinMax", [this](auto&) { return wire::betRange(table.game.range); });
    answer("currUserBetAmt", "setPlaceBetAmt", [this](auto&) { return wire::confirmedAmounts(table); });
    answer("getTotalWLRoom", "setTotalWLRoom", [this](auto&) { return wire::winLoseRecords(table.gains()); });
    answer(wire::betCall(table.game), "setPlaceBet",
           [this](auto& arguments) { return wire::betAnswer(table.placeBet(wire::betOrder(arguments))); });
}

void TableService::serveCardCalls() {
    const auto askedRoads = [this](const QVariantList& arguments) {
        return wire::askedRoads(table, arguments.value(1).toString());
    };
    answer("askRoute", "setAskRoute", askedRoads);
    // The same roads as for askRoute, with the asked side echoed behind them. The handler copies
    // askedRoads because that local is gone once this method returns.
    handle("askVirtualRoute", "setAskVirtualRoute", [=, this](const QVariantList& arguments) {
        send("setAskVirtualRoute", {askedRoads(arguments), arguments.value(1)});
    });
    handle("getCardResult", "setCardResult", [this](auto&) { sendCardsSoFar(); });
    answer("PlaceBetInsurance", "setPlaceBet", [this](auto& arguments) {
        return wire::betAnswer(table.placeInsurance(wire::betOrder(arguments)));
    });
}

// Each connection names this service as its context, so Qt drops it when the service is destroyed
// while the table plays on.
void TableService::followRounds() {
    connect(&table, &Table::bettingOpened, this, &TableService::sendBettingStart);
    connect(&table, &Table::bettingClosed, this, [this] { send("stopBet", {wire::ok}); });
    connect(&table, &Table::cardDealt, this, [this](int slot) { sendCard("setCardResultDelay", slot); });
    connect(&table, &Table::insuranceOpened, this, &TableService::sendInsuranceOffer);
    connect(&table, &Table::insuranceClosed, this, [this] { send("stopBetInsurance", {wire::ok}); });
    connect(&table, &Table::resultShown, this, [this] { send("showGameResult", {wire::gameResult(table)}); });
    connect(&table, &Table::paidOut, this,
            [this] { send("memberCurrWinLose", {wire::memberResult(table.gains())}); });
    // Despite its name, this message carries the table's status; the round's own result went out
    // earlier as showGameResult.
    connect(&table, &Table::roadsChanged, this, [this] { sendStatus("showResult"); });
}

void TableService::followBowl() {
    connect(&table, &Table::shakeStarted, this, [this] { send("startAniXocDia", {table.secondsLeft()}); });
    connect(&table, &Table::shakeEnded, this, [this] { send("stopAniXocDia"); });
    connect(&table, &Table::stakesChanged, this, &TableService::sendPools);
}

void TableService::sendStatus(const QString& message) {
    send(message, {wire::tableStatus(table), QString::number(table.id)});
}

void TableService::sendBettingStart() {
    send("startBet", {table.id, table.secondsLeft()});
    // The history is empty in a shoe's first round, and back() needs at least one outcome.
    if (table.game.type == GameType::Sedie && !table.history().empty())
        send("startBetMemberLobby", {wire::lastRedCoins(table.history().back())});
    // Pools otherwise go out only when stakes change, so a client that joins after the first bet
    // would not see them until the next one.
    if (table.game.equipment == Equipment::Bowl && !table.stakes().isEmpty())
        sendPools();
}

void TableService::sendCard(const QString& message, int slot) {
    // Slots count from 0 here and from 1 in the message: slot 0 goes out as card 1.
    send(message, {table.outcome()[slot], slot + 1, table.id});
}

void TableService::sendCardsSoFar() {
    for (int slot = 0; slot < table.slotsDealt(); ++slot) {
        // A slot that holds 0 is passed over, but later ones keep their numbers: with 0 in slot 4,
        // the card in slot 5 still goes out as 6.
        if (table.outcome()[slot] != 0)
            sendCard("setCardResult", slot);
    }
    if (table.phase() == Phase::Insurance) {
        // The app works out who may insure, and for how much, from the amounts that it already has.
        send("setPlaceBetAmt", {wire::confirmedAmounts(table)});
        sendInsuranceOffer();
    }
}

// Needs a table that holds an insurance offer, since the optional is dereferenced. Call it only
// once the insurance window has opened.
void TableService::sendInsuranceOffer() {
    send("startBetInsurance", {wire::insuranceOffer(*table.insurance()), table.secondsLeft()});
}

void TableService::sendPools() {
    send("currentBetPool", {wire::pools(table)});
}

} // namespace orvane::practice
