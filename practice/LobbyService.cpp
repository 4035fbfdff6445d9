/*
 * Answers the lobby's calls on a main connection and, unasked, passes on what happens at every
 * table. The constructor registers the answers, then the road calls, then follows the tables'
 * signals, and last sends the session token that the calls must carry. Road and count-down
 * messages are built from the table's state when they are sent, so an answer to a call and a push
 * say the same.
 */
#include "practice/LobbyService.h"

#include <QSet>

namespace orvane::practice {

namespace {

const QString roadCall = "getAllTableRoutesbyTable_";
const QString roadMessage = "setAllTableRoutesbyTable_";

} // namespace

LobbyService::LobbyService(ServerConnection& connection, const Player& player, const Tables& tables,
                           const wire::MobileConfig& config)
    : Service(connection, player) {
    // Without the separators of the texts that it goes into.
    const QString userId = connection.arguments().value(1).toString().remove('@').remove('*');

    // The config is copied, since the caller passes a temporary. The tables are held by reference
    // and must outlive this service.
    answer("getConfigMobile", "setConfigMobile",
           [&tables, config](auto&) { return wire::mobileConfig(config, tables); });
    answer("getTableListByAccount", "setTableListByAccount",
           [&tables](auto&) { return wire::tableList(tables); });
    answer("callGetDealerImg", "receiveImgDealerUpdate",
           [&tables](auto&) { return wire::dealerList(tables); });
    answer("getMinMaxBetRange", "setMinMaxBetRange", [](auto&) { return wire::betRangeList(); });
    answer("getPersonInfo", "setMemberInfo", [&player](auto&) { return wire::memberInfo(player.balance()); });
    answer("getAccInfoByUserN", "setAccInfoByUserN", [userId](auto&) { return wire::accountInfo(userId); });
    answer("getServerDate", "setServerDate",
           [](auto&) { return wire::serverDate(QDateTime::currentDateTime()); });
    serveRoads(tables);
    for (const auto& table : tables)
        follow(*table);

    // The registered calls are checked against the player's current session, so a client that
    // keeps this token is refused after renewSession.
    send("setSessionToken", {wire::sessionToken(player.session(), userId)});
}

void LobbyService::serveRoads(const Tables& tables) {
    // A set, because tables of the same game share a suffix. Registering one twice would answer
    // each call twice.
    QSet<QString> suffixes;
    for (const auto& table : tables)
        suffixes << wire::roadSuffix(table->game);
    for (const QString& suffix : suffixes) {
        handle(roadCall + suffix, roadMessage + suffix, [this, &tables](const QVariantList& arguments) {
            // The first argument is the session, the second the table's id. A missing id converts
            // to 0, which no table has, so nothing is sent.
            const auto table = std::ranges::find(tables, arguments.value(1).toInt(), &Table::id);
            if (table == tables.end())
                return;
            sendRoad(**table);
            // A lobby asks for the roads once it has its tiles, and has missed the start of any open window.
            if ((*table)->phase() == Phase::Betting)
                sendCountDown(**table);
        });
    }
}

void LobbyService::follow(const Table& table) {
    // With this service as the context, the connection to the signal ends when the service is
    // destroyed. The table lives on and would otherwise call into a dead object.
    connect(&table, &Table::bettingOpened, this, [this, &table] { sendCountDown(table); });
    connect(&table, &Table::bettingClosed, this,
            [this, &table] { send("setStopBetForMain", {QString::number(table.id)}); });
    // Comes after each payout and again after a shuffle, when the dealer's message has already
    // gone out and the road is empty.
    connect(&table, &Table::roadsChanged, this, [this, &table] { sendRoad(table); });
    connect(&table, &Table::shuffled, this,
            [this, &table] { send("updateDealerImage", {wire::dealerChange(table)}); });
}

void LobbyService::sendRoad(const Table& table) {
    send(roadMessage + wire::roadSuffix(table.game), {wire::lobbyRoad(table)});
}

void LobbyService::sendCountDown(const Table& table) {
    // The id goes as text but the seconds as a number. They are at least 1, even at the very end
    // of a window.
    send("setCounDownForMain", {QString::number(table.id), table.secondsLeft()});
}

} // namespace orvane::practice
