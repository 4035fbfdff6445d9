/*
 * Turns the text of a winning number into its properties, its layout ids and the name of its voice
 * file. getResult works out the properties by arithmetic, and the other two build on its entry, so
 * the limit of 36 is checked in one place and holds for all three.
 */
#include "main/game/roulette/control/RoMapResult.h"

#include "libs/core/Numbers.h"
#include "main/game/control/route/RouletteNumbers.h"

namespace orvane::game::roulette {

namespace {

constexpr unsigned highestNumber = 36;

/// As the voice files spell them.
QString spelled(unsigned number) {
    constexpr std::array words{"zero",    "one",     "two",       "three",    "four",
                               "five",    "six",     "seven",     "eight",    "nine",
                               "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                               "fifteen", "sixteen", "seventeen", "eighteen", "nineteenth"};
    if (number < words.size())
        return words.at(number);
    // Numbers from 20 on are put together: 30 gives "thirty" and 34 "thirty-four". Two words for
    // the tens are enough because getResult lets nothing above 36 through.
    const QString tens = number < 30 ? "twenty" : "thirty";
    return number % 10 == 0 ? tens : tens + '-' + words.at(number % 10);
}

} // namespace

std::optional<RoMapResult::Entry> RoMapResult::getResult(const QString& result) {
    const unsigned number = libs::toUInt(result);
    if (number > highestNumber)
        return {};
    // Zero has to leave before the arithmetic below: as an unsigned value, 0 - 1 wraps to a huge
    // number, and at() would throw.
    if (number == 0)
        return Entry{.color = "green"};

    constexpr std::array ordinals{"1st", "2nd", "3rd"};
    // For 17, 16 / 12 is 1 and gives "2nd 12", and 16 % 3 is 1 and gives "2nd Row"; it is also
    // "odd" and in "1-18".
    return Entry{.id = number,
                 .color = control::colorOfNumber(number) == control::NumberColor::Red ? "red" : "black",
                 .type = number % 2 == 1 ? "odd" : "even",
                 .group = number <= highestNumber / 2 ? "1-18" : "19-36",
                 .col = ordinals.at((number - 1) / 12) + QString(" 12"),
                 .row = ordinals.at((number - 1) % 3) + QString(" Row")};
}

QStringList RoMapResult::getHighLighResult(const QString& result) {
    std::optional<Entry> entry = getResult(result);
    if (!entry)
        return {};
    const QString cell = QString("num%1").arg(entry->id);
    if (entry->id == 0)
        return {cell};
    // The ids are cut from the display texts, so a change of wording there changes them too. 17
    // gives "num17", its colour, "odd", "group1_18", "group2_12" and "row2".
    return {cell,
            entry->color,
            entry->type,
            "group" + entry->group.replace('-', '_'),
            "group" + entry->col.left(1) + "_12",
            "row" + entry->row.left(1)};
}

std::optional<QString> RoMapResult::getSoundResult(const QString& result) {
    const std::optional<Entry> entry = getResult(result);
    if (!entry)
        return {};
    // Zero's file name leaves out the colour, although its entry has one: "0_zero.mp3" stands
    // beside "34_thirty-four red.mp3".
    const QString color = entry->id == 0 ? QString() : ' ' + entry->color;
    return QString("%1_%2%3.mp3").arg(entry->id).arg(spelled(entry->id), color);
}

} // namespace orvane::game::roulette
