/*
 * Hands literal message texts to the parsing functions and compares the records or texts that come
 * back, with no server, clock or screen involved. Several tests walk a table of inputs and
 * expected results, so a new case is one more row. Others feed oversized, incomplete or malformed
 * text, which has to come back cut short, empty or with a default in place of the bad part.
 */
#include "main/fms/Payloads.h"
#include "main/fms/Arguments.h"
#include "support/Fixtures.h"

namespace orvane::test {
namespace {

using namespace fms;
using namespace testing;

// The filter's numbers rank the types, so DT at 9 comes before BA at 10, which a comparison as
// text would reverse. Within a type the ids rank as numbers, 7 before 100, and lose their leading
// zeros. The Wheel row drops out because its type is not in the filter, and the Keno row is absent
// although KN is.
TEST(Payloads, TablesAreFilteredAndSortedAsNumbers) {
    const QString text =
        "0#x#1@C@100@Late@1@ba$1@C@007@Early@0@BA$1@C@3@Keno@1@kn$1@C@5@Wheel@1@RO$1@C@200@Cats@1@DT$";
    EXPECT_THAT(payload::tableList(text, payload::filterEntries("ba@10,DT@9,KN@1,")),
                ElementsAre(TableRecord{"1", "C", "200", "Cats", "1", "DT", "9"},
                            TableRecord{"1", "C", "7", "Early", "0", "BA", "10"},
                            TableRecord{"1", "C", "100", "Late", "1", "BA", "10"}));
    // An empty filter admits no table rather than all of them.
    EXPECT_THAT(payload::tableList(text, payload::filterEntries({})), IsEmpty());
    EXPECT_THAT(payload::tableList("0#x", payload::filterEntries("BA@1")), IsEmpty());
}

TEST(Payloads, WithoutATemplateThereIsNoPhotoAddress) {
    EXPECT_THAT(payload::dealerImages("7#a", {}), ElementsAre(DealerImage{"7", ""}));
}

TEST(Payloads, ListsWithoutEndAreCutAndTheLargestCasinoIsNot) {
    // The filter repeats one entry, so a single table is wanted once per entry. The filter and the
    // copies of a table are capped separately.
    const auto filter = payload::filterEntries(QString("BA@1,").repeated(1000));
    EXPECT_EQ(filter.size(), limits::filterEntries);
    EXPECT_EQ(payload::tableList("0##@@1@T@1@BA", filter).size(), limits::listingsOfATable);

    QString list = "0##";
    for (int id = 1; id <= 2000; ++id)
        list += QString("1@Casino@%1@Table@1@BA$").arg(id);
    // With one filter entry a table is listed once, so 999 counts tables and not copies. Of the
    // ids 1 to 2000 those up to 999 remain.
    const auto tables = payload::tableList(Arguments({list}).text(), filter.first(1));
    // Ends the test on a wrong size, because last() may not be called on an empty list.
    ASSERT_EQ(tables.size(), 999);
    EXPECT_EQ(tables.last().gameId, "999");

    EXPECT_EQ(payload::dealerImages(QString("1#a@").repeated(2000), "x").size(), 999);
    // An address that would grow too long comes back empty, not cut, whether the id or the number
    // of placeholders is to blame.
    EXPECT_EQ(payload::photoAddress("{$dealderID}", QString(1000, 'x')), "");
    EXPECT_EQ(payload::photoAddress(QString("{$dealderID}").repeated(1000), "x"), "");
    EXPECT_EQ(Arguments({QString(1 << 20, '0')}).text(), "");
}

TEST(Payloads, LobbyRoads) {
    // The sections carry their own counts: 002 is followed by two entries of two characters, and
    // 002. by two of three. The second section can therefore be found only by reading the count of
    // the first.
    const QString cards = QString(52, '0') + "002"
                                             "1020"
                                             "002.100201"
                                             "001100";
    const QString others(38, '0');
    // The long rows show which end is cut. In the 075 row, 75 numbers of two digits follow: the
    // first 15 drop out, the 60 twos stay, and the 33 lies past the count. In the rows with 1000
    // results the oldest one goes and 999 stay.
    const std::tuple<QString, QString, QString> cases[] = {
        {"BA", cards, "002.100201"},
        {"TL", cards, "002.100201"},
        {"DT", cards, "100-201"},
        {"DT", others, ""},
        {"SD", others + "1-3;2-0;3-4;", "3-0-4"},
        {"HC", others + "1-123;2;", "123-undefined"},
        {"SD", others + ";", "undefined"},
        {"RO", others + "00100367", "00-36"},
        {"RO", others + "075" + QString(30, '1') + QString(120, '2') + "33", QStringList(60, "22").join('-')},
        {"SD", others + "1-4;" + QString("2-3;").repeated(999), QStringList(999, "3").join('-')},
        {"HC", others + "1-" + QString(999, '6') + ';', "666666666"},
        {"RO", others + "00136" + QString(1998, '1'), QStringList(999, "11").join('-')},
        {"XX", cards, ""},
    };
    for (const auto& [gameType, text, road] : cases)
        EXPECT_EQ(payload::tableRoute(text, gameType).gameRouteType2, road) << qPrintable(gameType + text);
}

TEST(Payloads, GameResults) {
    // For BA the first two digits name the winner and the next two flag the pairs, banker first:
    // 0011 has no winner and both pairs. HC takes three digits after the dash, so a text without a
    // dash gives nothing.
    const std::tuple<QString, QString, QString> cases[] = {
        {"BA", "0201", "player,playerP"},
        {"BI", "0011", "bankerP,playerP"},
        {"BA", "0300", "tie"},
        {"BA", "0", ""},
        {"DT", "01", "Dragon"},
        {"DT", "02", "Tiger"},
        {"DT", "09", ""},
        {"SD", "034", "3"},
        {"RO", "017", "017"},
        {"HC", "0-1235", "123"},
        {"HC", "0123", ""},
        {"TL", "0100", ""},
    };
    for (const auto& [gameType, text, result] : cases)
        EXPECT_EQ(payload::gameResult(text, gameType), result) << qPrintable(gameType + text);
}

TEST(Payloads, ConfirmedAmounts) {
    // Amounts lose needless zeros and nulls are skipped. A RouBetCodes list, even an empty one,
    // replaces the other amounts of its object. The row with },{ inside a string proves that
    // objects are not split at those characters, and that quotes come out escaped.
    const std::pair<QString, QString> cases[] = {
        {R"({"PlayerAmt":2.5,"BankerAmt":"10.00"})",
         R"([{"data":"10.00","type":"Banker"},{"data":"2.5","type":"Player"}])"},
        {R"({"TieAmt":1000000},{"BankerInsAmt":0})",
         R"([{"data":"1000000","type":"Tie"},{"data":"0","type":"InsBanker"}])"},
        {R"({"Ga":1,"Num1":2,"Dragon":null})", R"([{"data":"2","type":"Sd01"},{"data":"1","type":"hl6"}])"},
        {R"({"Tie":1,"RouBetCodes":[{"BetCode":101,"BetCodeTotal":"05.50"}]})",
         R"([{"BetCode":"101","BetCodeTotal":"5.5"}])"},
        {R"({"Tie":1,"RouBetCodes":[]})", "[]"},
        {R"({"Tie":"1'},{'\""})", R"([{"data":"1\u0027},{\u0027\u0022","type":"Tie"}])"},
        {"1,[]", "[]"},
    };
    for (const auto& [text, list] : cases)
        EXPECT_EQ(payload::betAmtList(text), list);
}

TEST(Payloads, WinsAndLosses) {
    // The #x before the closing brace is not JSON, yet the records ahead of it are read. A text
    // without records gives nullopt, which callers can tell from an empty list.
    EXPECT_EQ(payload::winLoseList(
                  R"({"Records":[{"BetCode":"A","WinAmt":"95.00"},{"BetCode":2,"WinAmt":-10}]#x})"),
              R"([{"betCode":"A","winAmt":"95"},{"betCode":"2","winAmt":"-10"}])");
    EXPECT_EQ(payload::winLoseList("1TokenInvalid"), std::nullopt);
}

TEST(Payloads, BothBowlGamesReadTheSamePoolFields) {
    // After one leading character come fields nine wide. Fractions are cut, so 000002.99 is 2, and
    // a field that is no number is 0. The first six values fill two sets of members.
    EXPECT_EQ(payload::betPool("0"
                               "000000001"
                               "000002.99"
                               "not a sum"
                               "000000004"
                               "000000005"
                               "000000006"
                               "999999999"),
              (BetPool{1, 2, 0, 4, 5, 6, 999'999'999, 1, 2, 0, 4, 5, 6}));
}

} // namespace
} // namespace orvane::test
