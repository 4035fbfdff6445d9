/*
 * Turns the server's delimited, fixed-position and JSON texts into the records and JSON lists that
 * the link publishes. Table ids pass through one number conversion in both the table list and the
 * lobby routes, so that they can be compared as text. Roads are cut out by the route grid readers
 * and shaped here by game type. Bet and win lists are read as JSON, rebuilt as two-member records
 * with escaped values, and formatted again.
 */
#include "main/fms/Payloads.h"

#include "libs/core/Numbers.h"
#include "libs/core/Utilities.h"
#include "libs/json/JSONFormat.h"
#include "main/fms/Limits.h"
#include "main/fms/RouteGrid.h"

#include <QJsonObject>

#include <cmath>

namespace orvane::fms::payload {

using namespace libs;

namespace {

// Pairs a member name in the server's object with the type name written to the bet amount list.
struct AmountKey {
    const char* serverKey;
    const char* type;
};

// In the order in which the bet amt list names them.
constexpr AmountKey amountKeys[] = {
    {"BankerInsAmt", "InsBanker"},
    {"PlayerInsAmt", "InsPlayer"},
    {"BankerAmt", "Banker"},
    {"BankerPairAmt", "BankerP"},
    {"PlayerAmt", "Player"},
    {"PlayerPairAmt", "PlayerP"},
    {"TieAmt", "Tie"},
    {"Dragon", "Dragon"},
    {"Tiger", "Tiger"},
    {"Tie", "Tie"},
    {"Num0", "Sd00"},
    {"Num1", "Sd01"},
    {"Num2", "Sd02"},
    {"Num3", "Sd03"},
    {"Num4", "Sd04"},
    {"NumOdd", "SdOd"},
    {"NumEven", "SdEv"},
    {"Bau", "hl1"},
    {"Cua", "hl2"},
    {"Tom", "hl3"},
    {"Ca", "hl4"},
    {"Nai", "hl5"},
    {"Ga", "hl6"},
};

/// The text without its leading zeros.
QString integerText(const QString& text) {
    // Both the table list and the route texts use this, so "007" and "7" name the same table.
    return QString::number(toInt(text));
}

std::pair<double, int> listOrder(const TableRecord& table) {
    const double index = toNumber(table.index);
    // NaN compares false with everything and would break the ordering that the sort requires, so
    // such an index counts as 0. Index "2" with id "15" gives {2, 15}, which sorts after {1, 300}.
    return {std::isnan(index) ? 0 : index, toInt(table.gameId)};
}

QString getRouteType2_BA(const QString& text) {
    return CardRoads::ofStatus(text).bigRoadBlock;
}

// Unlike the Baccarat block, the result has no count in front: cells "102" and "000" become
// "102-000". Empty cells stay in, so every entry keeps its grid position.
QString getRouteType2_DT(const QString& text) {
    QStringList cells;
    for (const RouteCell& cell : bigRoadCells(getRouteType2_BA(text)))
        cells.append(cell.digits());
    return cells.join('-');
}

QString lobbyRoad(const QString& text, const QString& gameType) {
    if (gameType == "BA" || gameType == "BI" || gameType == "TL")
        return getRouteType2_BA(text);
    if (gameType == "DT")
        return getRouteType2_DT(text);
    if (gameType == "SD" || gameType == "HC")
        return bowlRoad(text);
    return gameType == "RO" ? rouletteRoad(text) : QString();
}

/// Keeps a server's value from ending its quotes and adding members or records of its own.
QString escaped(const QString& value) {
    QString text;
    for (const QChar character : value) {
        if (character < ' ' || character == '\'' || character == '"' || character == '\\')
            text += QString::asprintf("\\u%04x", character.unicode());
        else
            text += character;
    }
    return text;
}

// Only the value is escaped, so the name must be a literal that needs no escaping.
QString member(const QString& name, const QString& value) {
    return '\'' + name + "':'" + escaped(value) + '\'';
}

QString record(const QString& firstMember, const QString& secondMember) {
    return '{' + firstMember + ',' + secondMember + '}';
}

QString listOf(const QStringList& records) {
    return JSONFormat::jsonFormat('[' + records.join(',') + ']');
}

QString amountText(const QJsonValue& value) {
    return numberText(JSONFormat::numberOf(value));
}

QStringList rouletteAmounts(const QJsonArray& entries) {
    QStringList records;
    for (const QJsonValue entry : entries)
        records.append(record(member("BetCode", JSONFormat::textOf(entry["BetCode"])),
                              member("BetCodeTotal", amountText(entry["BetCodeTotal"]))));
    return records;
}

/// The name that character 1 of a result picks: "1" the first, and so on.
QString winner(const QString& text, const QStringList& names) {
    // Character "1" gives index 0. An index outside the list gives an empty text that is not null,
    // because gameResult keeps null for game types without results.
    return names.value(toInt(slice(text, 1, 1)) - 1, "");
}

// Characters 1, 2 and 3 are the winner, the banker pair and the player pair: "110" after the first
// character gives "banker,bankerP".
QString bacaratResult(const QString& text) {
    QStringList words{winner(text, {"banker", "player", "tie"})};
    // An unknown winner would otherwise leave an empty word and a leading comma before the pairs.
    words.removeAll("");
    if (slice(text, 2, 1) == "1")
        words.append("bankerP");
    if (slice(text, 3, 1) == "1")
        words.append("playerP");
    return words.isEmpty() ? "" : words.join(',');
}

} // namespace

QList<FilterEntry> filterEntries(const QString& filterText) {
    QList<FilterEntry> entries;
    // "ba@2,dt@1" gives BA with order 2 and DT with order 1. Types are put in upper case because
    // tableList compares them with upper-case game types.
    for (const QString& piece : filterText.split(',', Qt::SkipEmptyParts).mid(0, limits::filterEntries))
        entries.append({piece.section('@', 0, 0).toUpper(), piece.section('@', 1, 1)});
    return entries;
}

// The tables stand in the third "#" section, parted by "$", with their fields parted by "@". Each
// matching filter entry adds a record of its own, so a type that is named twice lists its tables
// twice; KN is left out whatever the filter says.
QList<TableRecord> tableList(const QString& text, const QList<FilterEntry>& filter) {
    QList<TableRecord> tables;
    QHash<QString, qsizetype> listings;
    for (const QString& table : text.section('#', 2, 2).split('$', Qt::SkipEmptyParts)) {
        const QStringList fields = table.split('@');
        const QString gameId = integerText(fields.value(2));
        const QString gameType = fields.value(5).toUpper();
        for (const FilterEntry& entry : filter) {
            if (entry.type != gameType || gameType == "KN")
                continue;
            // The total is tested first, so the count for an id rises only while there is room in
            // the list. A fifth listing of the same id is dropped.
            if (tables.size() < limits::tables && ++listings[gameId] <= limits::listingsOfATable)
                tables.append({fields.value(0), fields.value(1), gameId, fields.value(3), fields.value(4),
                               gameType, entry.id});
        }
    }
    // Records with equal order and id keep the sequence in which they were added.
    std::ranges::stable_sort(tables, {}, listOrder);
    return tables;
}

QString photoAddress(const QString& photoTemplate, const QString& dealerId) {
    // An oversized template or id gives an empty address, which bounds the work for a list of up
    // to 999 dealers.
    if (photoTemplate.size() > limits::photoTemplateLength || dealerId.size() > limits::dealerIdLength)
        return {};
    return Utilities::findReplace(photoTemplate, "{$dealderID}", dealerId);
}

QList<DealerImage> dealerImages(const QString& text, const QString& photoTemplate) {
    QList<DealerImage> images;
    // "12#abc" is table 12 with the photo of dealer abc.
    for (const QString& pair : text.split('@', Qt::SkipEmptyParts).mid(0, limits::tables))
        images.append({pair.section('#', 0, 0), photoAddress(photoTemplate, pair.section('#', 1, 1))});
    return images;
}

QString routeTableId(const QString& text) {
    return integerText(slice(text, 1, 3));
}

TableRouteInfo tableRoute(const QString& text, const QString& gameType) {
    // A table's own status holds the shoe and the deal the other way round.
    return {.gameId = routeTableId(text),
            .gameSet = integerText(slice(text, 21, 4)),
            .gameNo = integerText(slice(text, 25, 3)),
            .gameRouteType2 = lobbyRoad(text, gameType)};
}

QString balance(const QString& text) {
    return Utilities::currency(toNumber(slice(text, 21, 9)), 2, "");
}

QString serverDateTime(const QString& text) {
    QStringList fields = text.split('-');
    // Pads or cuts to six pieces, since first(3) and last(3) need at least three. "Y-M-D-h-m-s"
    // becomes "Y-M-D h:m:s", and missing pieces leave their separators behind.
    fields.resize(6);
    return fields.first(3).join('-') + ' ' + fields.last(3).join(':');
}

std::optional<QString> betAmtList(const QString& text) {
    // The added brackets let one object, or several parted by commas, be read as a single list.
    const std::optional<QJsonArray> objects = JSONFormat::readList('[' + text + ']');
    if (!objects)
        return {};
    QStringList records;
    for (const QJsonValue object : *objects) {
        // Walks the key table, not the object, so the records follow the table's order whatever
        // order the server used.
        for (const auto& [serverKey, type] : amountKeys) {
            if (const QJsonValue amount = object[serverKey]; JSONFormat::isPresent(amount))
                records.append(record(member("data", JSONFormat::textOf(amount)), member("type", type)));
        }
        // Roulette codes replace the records gathered so far instead of joining them.
        if (const QJsonValue codes = object["RouBetCodes"]; JSONFormat::isPresent(codes))
            records = rouletteAmounts(codes.toArray());
    }
    return listOf(records);
}

std::optional<QString> winLoseList(const QString& text) {
    // The server's object is cut off by a "#" where its closing brace belongs.
    const std::optional<QJsonArray> objects = JSONFormat::readList('[' + text.section('#', 0, 0) + "}]");
    if (!objects)
        return {};
    QStringList records;
    for (const QJsonValue object : *objects) {
        if (!JSONFormat::isPresent(object["Records"]))
            continue;
        const QJsonArray entries = object["Records"].toArray();
        // An empty record list gives up the whole result, including records of earlier objects. A
        // text in which no object has records gives an empty list instead.
        if (entries.isEmpty())
            return {};
        for (const QJsonValue entry : entries)
            records.append(record(member("betCode", JSONFormat::textOf(entry["BetCode"])),
                                  member("winAmt", amountText(entry["WinAmt"]))));
    }
    return listOf(records);
}

QString gameResult(const QString& text, const QString& gameType) {
    if (gameType == "BA" || gameType == "BI")
        return bacaratResult(text);
    if (gameType == "DT")
        return winner(text, {"Dragon", "Tiger", "Tie"});
    if (gameType == "SD")
        return slice(text, 1, 1);
    if (gameType == "HC") {
        // The faces are the second piece without its last character: "x-123y" gives "123". If
        // there is no such piece, left gets -1 and returns the whole text, which is empty.
        const QString faces = text.section('-', 1, 1);
        return faces.left(faces.size() - 1);
    }
    return gameType == "RO" ? text : QString();
}

BetPool betPool(const QString& text) {
    constexpr int fieldLength = 9;
    // Field 0 starts at character 1, field 1 at 10 and field 2 at 19.
    const auto field = [&](int index) { return toUInt(slice(text, 1 + index * fieldLength, fieldLength)); };
    // The text does not say which game it is for, so the same numbers fill both the sd and the hl
    // members. The order must follow the declaration of BetPool.
    return {field(0), field(1), field(2), field(3), field(4), field(5), field(6),
            field(0), field(1), field(2), field(3), field(4), field(5)};
}

// "PI&1.5" gives InsPlayer with odds of 1.5; any other side keeps the seconds but leaves the code
// empty and the odds 0.
Insurance insurance(const QString& text, int seconds) {
    const QString side = text.section('&', 0, 0);
    if (side != "PI" && side != "BI")
        return {.second = seconds};
    return {side == "PI" ? "InsPlayer" : "InsBanker", toNumber(text.section('&', 1, 1)), seconds};
}

QString bowlSide(const QString& text) {
    const QString code = slice(text, 2, 1);
    if (code == "0" || code == "4")
        return "left";
    if (code == "1" || code == "3")
        return "right";
    return code == "2" ? "center" : QString();
}

} // namespace orvane::fms::payload
