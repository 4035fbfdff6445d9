/*
 * Converts between the desk's bet data and the texts exchanged with the server. Laid stakes become
 * two comma-separated lists for an order, while JSON lists come back as confirmed amounts or as
 * win and lose records. Confirmed amounts are then looked up by spot, and a spot without a record
 * counts as 0.
 */
#include "main/game/control/bet/Bets.h"

#include "libs/core/Numbers.h"
#include "libs/core/Utilities.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace orvane::game::control {

namespace {

// The member pointer picks the field, so codes and amounts come out in the same order and each
// amount matches the code at its position.
QString joined(const std::vector<BetOrder::Stake>& stakes, QString BetOrder::Stake::*field) {
    QStringList texts;
    for (const BetOrder::Stake& stake : stakes)
        texts.append(stake.*field);
    return texts.join(',');
}

} // namespace

bool sameName(const QString& one, const QString& other) {
    return one.size() == other.size() && one.compare(other, Qt::CaseInsensitive) == 0;
}

double roundToCents(double amount) {
    return libs::Utilities::round2Decimal(amount, 2);
}

double Spot::limit(double maxBet) const {
    return roundToCents(maxBet * rate / divisor);
}

QString BetOrder::codes() const {
    return joined(stakes, &Stake::betCode);
}

QString BetOrder::amounts() const {
    return joined(stakes, &Stake::amount);
}

// An order without stakes passes, so the caller has to test for emptiness itself.
bool BetOrder::checkMinBet(double minimum) const {
    return std::ranges::none_of(stakes,
                                [=](const Stake& stake) { return libs::toNumber(stake.amount) < minimum; });
}

std::optional<BetAmtList> BetAmtList::parse(const QString& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isArray())
        return {};
    BetAmtList list;
    // Entries come in two shapes: BetCode with BetCodeTotal, or type with data.
    for (const QJsonValue entry : document.array()) {
        const bool byCode = entry["BetCode"].isString();
        const QString text = entry[byCode ? u"BetCodeTotal" : u"data"].toString();
        const double amount = libs::toNumber(text);
        list.records.push_back(
            {entry[byCode ? u"BetCode" : u"type"].toString(), text, amount > 0 ? amount : 0});
    }
    return list;
}

const BetAmtList::Record* BetAmtList::find(const Spot& spot) const {
    // Searching from the back lets a later record override an earlier one for the same spot.
    const auto last = std::find_if(records.rbegin(), records.rend(), [&](const Record& record) {
        return sameName(record.spot, spot.type) || sameName(record.spot, spot.betCode);
    });
    return last == records.rend() ? nullptr : &*last;
}

double BetAmtList::amountOn(const Spot& spot) const {
    const Record* record = find(spot);
    return record ? record->amount : 0;
}

std::vector<WinLose> WinLose::parse(const QString& json) {
    std::vector<WinLose> list;
    // A text that is no JSON list yields an empty array, and so no records.
    for (const QJsonValue entry : QJsonDocument::fromJson(json.toUtf8()).array())
        list.push_back({entry["betCode"].toString(), libs::toNumber(entry["winAmt"].toString())});
    return list;
}

} // namespace orvane::game::control
