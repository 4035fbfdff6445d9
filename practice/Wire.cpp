/*
 * Translates between the table's state and the texts that the app exchanges with the casino. Apart
 * from betOrder(), which reads a bet's arguments, the functions here build replies and change
 * nothing in the tables they are given. Many texts have no field names: the app finds a value by
 * its position, so widths, separators and the order of appending are part of the format. The road
 * texts are assembled in layers, from the history to beads, to columns, to blocks of digits, and
 * serve the lobby, a table's status and the asked roads alike.
 */
#include "practice/Wire.h"

#include "practice/WebServices.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <numeric>
#include <span>

namespace orvane::practice::wire {

namespace {

const QString currency = "USD";
constexpr int amountWidth = 9;
/// Where the first field begins that follows a table's name or id, or the balance's status.
constexpr int headWidth = 21;
constexpr std::size_t maxRoadColumns = 37;

// Pads but never cuts: 7 at width 3 becomes 007, while 1234 keeps its four digits and pushes every
// later field out of place.
QString digits(qint64 value, int width) {
    return QString::number(value).rightJustified(width, '0');
}

QString json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

double toUnits(Money amount) {
    return double(amount) / unit;
}

QString twoDecimals(Money amount) {
    return QString::number(toUnits(amount), 'f', 2);
}

// Writes no exponent and no needless zeros: 1.5 rather than 1.50.
QString shortest(double value) {
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

/// A large amount gives up its decimals to fit.
QString amountField(Money amount) {
    // The cut at nine characters may remove decimals but never whole digits, which the cap
    // ensures. So 1234.50 becomes 001234.50, 1234567.89 becomes 1234567.8, and 12345678.90 is
    // first cut to 12345678. with a bare point, which is dropped before padding to 012345678.
    constexpr Money largest = 999'999'999 * unit;
    QString text = twoDecimals(std::min(amount, largest)).left(amountWidth);
    if (text.endsWith('.'))
        text.chop(1);
    return text.rightJustified(amountWidth, '0');
}

// Each shoe number moves a table on to the next portrait, and the 1 added at the end fits their
// numbering from 1. Table 3 in shoe 5 gets 8 % 6 + 1 = 3.
int dealerOf(const Table& table) {
    return (table.id + table.shoe()) % WebServices::portraitCount + 1;
}

// The second digit packs both pairs: 0 for none, 1 for the Banker's, 2 for the Player's, 3 for
// both.
QString beadCode(const Bead& bead) {
    return QString::number(int(bead.winner)) + QString::number(bead.bankerPair + 2 * bead.playerPair);
}

/// The newest columns that the app can take. An empty one follows, since the app's search for the newest
/// mark goes astray at the edge of the grid.
QString roadBlock(Road road, const QString& afterCount = {}) {
    // The road is a copy, so the caller's stays as it was. The added column counts toward
    // maxRoadColumns, which leaves room for 36 real ones.
    road.emplace_back();
    QString cells;
    for (const RoadColumn& column : std::span(road).last(std::min(road.size(), maxRoadColumns))) {
        for (const RoadCell& cell : column)
            cells += beadCode(cell.bead) + QString::number(std::min(cell.ties, 9));
    }
    // The count is of cells, not characters. It relies on each cell being exactly three digits,
    // two of bead code and one of ties, which is why ties stop at 9.
    return digits(cells.size() / 3, 3) + afterCount + cells;
}

std::vector<Bead> beadsOf(const Table& table) {
    std::vector<Bead> beads;
    for (const Outcome& cards : table.history())
        beads.push_back(beadOf(table.game.type, cards));
    return beads;
}

QString cardRoads(const std::vector<Bead>& beads) {
    QString text = digits(std::ssize(beads), 3);
    for (const Bead& bead : beads)
        text += beadCode(bead);
    // Only the big road has an extra 0 between its count and its cells; the three derived roads
    // follow without it.
    text += roadBlock(bigRoad(beads), "0");
    for (const std::size_t gap : {1, 2, 3})
        text += roadBlock(derivedRoad(beads, gap));
    return text;
}

// Here each pair has a digit of its own, the Banker's first, unlike in beadCode(): both pairs end
// in 11 here and in 3 there.
QString resultCode(const Game& game, const Outcome& outcome) {
    switch (game.type) {
    case GameType::Roulette:
        return digits(outcome[0], 2);
    case GameType::Sedie:
        return QString::number(redCoins(outcome));
    case GameType::FishPrawnCrab:
        return QString("%1%2%3").arg(outcome[0]).arg(outcome[1]).arg(outcome[2]);
    default:
        const Bead bead = beadOf(game.type, outcome);
        return QString("%1%2%3").arg(int(bead.winner)).arg(bead.bankerPair).arg(bead.playerPair);
    }
}

/// All that follows the shoe and the deal. The app skips the zeros with which it starts.
QString roads(const Table& table) {
    if (table.game.equipment == Equipment::Cards)
        return digits(0, 24) + cardRoads(beadsOf(table));
    // A wheel's results are two digits each, so they run on without separators behind their count.
    // A bowl's results are numbered instead: red coins of 3 and then 0 give 1-3;2-0;
    const bool isWheel = table.game.equipment == Equipment::Wheel;
    QString text = digits(0, 10) + (isWheel ? digits(std::ssize(table.history()), 3) : "");
    for (int deal = 1; const Outcome& outcome : table.history()) {
        const QString code = resultCode(table.game, outcome);
        text += isWheel ? code : QString("%1-%2;").arg(deal++).arg(code);
    }
    return text;
}

QString amountKey(const QString& code) {
    static const QHash<QString, QString> keys = {
        {"BaDeal", "PlayerAmt"},
        {"BaBank", "BankerAmt"},
        {"BaTie", "TieAmt"},
        {"BaPPa", "PlayerPairAmt"},
        {"BaBPa", "BankerPairAmt"},
        {"BiDeal", "PlayerAmt"},
        {"BiBank", "BankerAmt"},
        {"BiTie", "TieAmt"},
        {"BiPPa", "PlayerPairAmt"},
        {"BiBPa", "BankerPairAmt"},
        {"PI", "PlayerInsAmt"},
        {"BI", "BankerInsAmt"},
        {"DtDWin", "Dragon"},
        {"DtTWin", "Tiger"},
        {"DtTie", "Tie"},
        {"Sd00", "Num0"},
        {"Sd01", "Num1"},
        {"Sd02", "Num2"},
        {"Sd03", "Num3"},
        {"Sd04", "Num4"},
        {"SdOd", "NumOdd"},
        {"SdEv", "NumEven"},
        {"hl1", "Bau"},
        {"hl2", "Cua"},
        {"hl3", "Tom"},
        {"hl4", "Ca"},
        {"hl5", "Nai"},
        {"hl6", "Ga"},
    };
    // A code that is not in the list yields an empty key, so a new spot of a game whose amounts go
    // out by name needs an entry above.
    return keys.value(code);
}

QJsonArray records(const Stakes& amounts, const QString& amountName) {
    QJsonArray list;
    for (const auto& [code, amount] : amounts.asKeyValueRange())
        list << QJsonObject{{"BetCode", code}, {amountName, toUnits(amount)}};
    return list;
}

// Pairs codes with amounts by position. An empty result stands for an order that cannot be used as
// a whole, since one bad entry discards all the others.
Stakes readStakes(const QStringList& codes, const QStringList& amounts) {
    constexpr double largest = 1e12;
    if (codes.size() != amounts.size())
        return {};
    Stakes stakes;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const double amount = amounts[i].toDouble();
        if (!(amount > 0 && amount < largest))
            return {};
        // Rounds, because a product such as 28.999999999999996 has to become 29, where a plain
        // conversion would cut it to 28.
        stakes[codes[i]] += std::llround(amount * unit);
    }
    // A code named twice was summed into one entry, which leaves fewer stakes than codes, so the
    // order is discarded.
    return stakes.size() == codes.size() ? stakes : Stakes();
}

} // namespace

bool carriesStatus(const QString& message) {
    static const QStringList tested = {"setMemberInfo", "setAccInfoByUserN", "setTableListByAccount",
                                       "setBetStatus",  "showResult",        "setPlaceBet",
                                       "setAskRoute",   "showGameResult",    "memberCurrWinLose"};
    return tested.contains(message) || message.startsWith("setAllTableRoutesbyTable_");
}

QString sessionToken(const QString& session, const QString& userId) {
    return QStringList{session, "0", userId, userId}.join('@');
}

QString mobileConfig(const MobileConfig& config, const Tables& tables) {
    QJsonArray list;
    const auto add = [&list](const QString& key, const QString& data) {
        list << QJsonObject{{"key", key}, {"data", data}};
    };
    QStringList filter;
    // The number sent is the enum's value plus 1, so reordering GameType would change what the app
    // is told.
    for (int type = 0; type < gameTypeCount; ++type)
        filter << Game::of(GameType(type)).code + '@' + QString::number(type + 1);
    QStringList lines;
    for (const auto& [id, address] : config.videoLines)
        lines << ok + id + '#' + address;

    // Dividing by a floating-point second keeps the fraction: 500 ms is sent as 0.5.
    add("cardDelay", shortest(config.cardDelay / 1.0s));
    add("resultDelay", shortest(config.resultDelay / 1.0s));
    add("filter", filter.join(','));
    add("dealerUrl", config.portraitTemplate);
    add("fileDomain", config.policyFile);
    add("fmsVideo", lines.join('@'));
    for (const auto& table : tables)
        add(QString::number(table->id) + table->game.code, config.streamName);
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

// Three separators nest: # between status, count and list, $ between tables, @ between a table's
// fields. None of them may occur in a table's name.
QString tableList(const Tables& tables) {
    QStringList entries;
    for (const auto& table : tables) {
        entries << QStringList{casinoId,      "Practice", digits(table->id, 3),
                               table->name(), "1",        table->game.code}
                       .join('@');
    }
    return QStringList{ok, QString::number(entries.size()), entries.join('$')}.join('#');
}

QString dealerList(const Tables& tables) {
    QStringList pairs;
    for (const auto& table : tables)
        pairs << QString("%1#%2").arg(table->id).arg(dealerOf(*table));
    return pairs.join('@');
}

QString dealerChange(const Table& table) {
    return QString("%1|%2").arg(table.id).arg(dealerOf(table));
}

QString roadSuffix(const Game& game) {
    return game.type == GameType::Baccarat || game.type == GameType::BaccaratInsurance ? "Bac" : game.code;
}

// Padding the head with spaces brings the shoe to a fixed position whatever the length of the
// status and id.
QString lobbyRoad(const Table& table) {
    return (ok + digits(table.id, 3)).leftJustified(headWidth) + digits(table.shoe(), 4) +
           digits(table.deal(), 3) + roads(table);
}

QString betRangeList() {
    QJsonArray ranges;
    for (const BetRange range : betRanges)
        ranges << QJsonObject{
            {"GameTypeId", "BA"}, {"MinBet", toUnits(range.min)}, {"MaxBet", toUnits(range.max)}};
    return json({{"Currency", currency}, {"MinMaxBets", ranges}});
}

QString accountInfo(const QString& userId) {
    return QStringList{ok, userId, currency}.join('*');
}

QString memberInfo(Money balance) {
    return ok.leftJustified(headWidth) + amountField(balance);
}

QString serverDate(const QDateTime& time) {
    return time.toString("yyyy-MM-dd-HH-mm-ss");
}

// The insurance game's call has a spelling of its own instead of the game's code. TableService
// registers its bet handler under this name.
QString betCall(const Game& game) {
    if (game.type == GameType::Baccarat)
        return "placeBet";
    return "placeBet_" + (game.type == GameType::BaccaratInsurance ? "BaI" : game.code);
}

// A missing list becomes one empty entry whose amount reads as 0, so a call that is too short ends
// as an order without stakes.
BetOrder betOrder(const QVariantList& arguments) {
    const auto list = [&](int index) { return arguments.value(index).toString().split(','); };
    return {arguments.value(2).toInt(), arguments.value(3).toInt(), readStakes(list(4), list(5))};
}

// Every refusal starts with 3. The switch has no default, so a new Verdict needs a case here:
// running past the end is undefined behaviour.
QString betAnswer(Verdict verdict) {
    switch (verdict) {
    case Verdict::Accepted:
        return ok;
    case Verdict::WindowClosed:
        return "3BetStop";
    case Verdict::Malformed:
        return "3BetAmtEqualZero";
    case Verdict::UnderLimit:
        return "3OverUserLowerLimit";
    case Verdict::OverLimit:
        return "3OverUserUpperLimit";
    case Verdict::OverCredit:
        return "3OverCredit";
    }
    Q_UNREACHABLE();
}

QString tableStatus(const Table& table) {
    // The deal comes first here, and the shoe first in the lobby's text.
    return (ok + table.name()).leftJustified(headWidth) + digits(table.deal(), 4) + digits(table.shoe(), 3) +
           roads(table);
}

// Shows how the roads would look if the given side won next. The extra bead goes into a local
// list, so the table's history is untouched, but the count includes it: after 10 rounds the text
// says 11. Any side other than "1" counts as the Player.
QString askedRoads(const Table& table, const QString& side) {
    std::vector<Bead> beads = beadsOf(table);
    beads.push_back({side == "1" ? Winner::Banker : Winner::Player});
    return ok + cardRoads(beads);
}

// Roulette lists only the codes that carry a stake. The other games name every spot, starting from
// "0", and the stakes then overwrite their own.
QString confirmedAmounts(const Table& table) {
    if (table.game.type == GameType::Roulette)
        return json({{"RouBetCodes", records(table.stakes(), "BetCodeTotal")}});
    QJsonObject amounts;
    for (const Spot& spot : table.game.spots)
        amounts[amountKey(spot.code)] = "0";
    for (const auto& [code, stake] : table.stakes().asKeyValueRange())
        amounts[amountKey(code)] = shortest(toUnits(stake));
    return json(amounts);
}

// The fields carry no codes, so the order of the game's spots is what tells them apart, and a spot
// without a stake still fills its place with zeros.
QString pools(const Table& table) {
    QString text = ok;
    for (const Spot& spot : table.game.spots)
        text += amountField(table.stakes().value(spot.code));
    return text;
}

// Odds are held in hundredths: 150 is sent as 1.5.
QString insuranceOffer(const baccarat::Insurance& insurance) {
    return insurance.spot.code + '&' + shortest(insurance.odds / 100.0);
}

QString gameResult(const Table& table) {
    const QString code = resultCode(table.game, table.outcome());
    // Three faces 1, 3 and 5 go out as -135; which is a history entry without its deal number.
    return ok + (table.game.type == GameType::FishPrawnCrab ? '-' + code + ';' : code);
}

// Without any stakes there is no result to tell, and -1.00 says so. Otherwise the spots are summed
// first: 50 won and 80 lost make -30, which goes out as 0.00, so the size of a loss is not sent.
QString memberResult(const Stakes& gains) {
    if (gains.isEmpty())
        return ok + "-1.00";
    const Money net = std::reduce(gains.begin(), gains.end());
    // The app reads "0.00" as a loss, which breaking even is not.
    return ok + (net == 0 ? "0" : twoDecimals(std::max<Money>(net, 0)));
}

// Compact JSON ends in its closing brace with no line break after it, so cutting one character
// removes just that brace. No gains give {"Records":[]#
QString winLoseRecords(const Stakes& gains) {
    // The app reads up to the "#" and closes the object itself.
    return json({{"Records", records(gains, "WinAmt")}}).chopped(1) + '#';
}

QString lastRedCoins(const Outcome& coins) {
    return ok + digits(redCoins(coins), 2);
}

QString betRange(BetRange range) {
    return twoDecimals(range.min) + '_' + twoDecimals(range.max);
}

// Pages count from 1. With 23 bets at 10 a page there are (23 + 9) / 10 = 3 pages, and page 3
// starts at index 20 with the last three rows. A page past the end has no rows, but its first
// field still tells the number of pages.
QString recentBets(const QList<SettledBet>& bets, int page, int pageSize) {
    const qsizetype size = std::max(pageSize, 1);
    const QList<SettledBet> rows = bets.mid((std::max(page, 1) - 1) * size, size);
    QStringList fields{QString("%1&%2%3").arg((bets.size() + size - 1) / size).arg(ok).arg(rows.size())};
    for (const SettledBet& bet : rows) {
        // Each bet adds the same ten fields, and nothing marks where a row ends. A field added or
        // left out here shifts all the rows after it.
        fields << QString::number(bet.number) << bet.time.toString("yyyy-MM-dd")
               << bet.time.toString("HH:mm:ss") << bet.table << QString("%1 - %2").arg(bet.shoe).arg(bet.deal)
               << bet.spot << bet.result << twoDecimals(bet.stake) << twoDecimals(bet.won) << currency;
    }
    return fields.join('*');
}

} // namespace orvane::practice::wire
