/*
 * Pins the exact output of small helpers: rounding and money texts, host decoding, hex bytes and
 * debug lines. The tests are independent and compare whole results, so the edge values in their
 * tables define the expected behaviour. The console test empties the shared debug lines before it
 * writes.
 */
#include "libs/core/Console.h"
#include "libs/core/Crypt.h"
#include "libs/core/Utilities.h"
#include "support/Fixtures.h"
#include "support/Log.h"

namespace orvane::test {
namespace {

using namespace libs;

TEST(Utilities, RoundsHalvesUpwards) {
    // Halves go towards plus infinity, so -0.125 gives -0.12. The double nearest to 1.005 lies
    // just below the half, hence 1.
    for (const auto& [value, rounded] :
         {std::pair{0.125, 0.13}, {-0.125, -0.12}, {1.005, 1}, {2.345, 2.35}, {0.1 + 0.2, 0.3}})
        EXPECT_EQ(Utilities::round2Decimal(value, 2), rounded);
}

TEST(Utilities, CurrencyCutsTheFractionAndGroupsTheDigits) {
    // 1.15 is stored slightly below its value, so a bare cut of the double would show $1.14.
    const std::pair<double, QString> cases[] = {
        {1234567.891, "$1,234,567.89"},
        {999.999, "$999.99"},
        {1000, "$1,000.00"},
        {0, "$0.00"},
        {1.15, "$1.15"},
        {-123456.5, "-$123,456.50"},
        {-0.001, "-$0.00"},
        {1e-7, "$0.00"},
        {qQNaN(), "-"},
        {qInf(), "-"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Utilities::currency(value), text);
    // Without decimals the amount is rounded, not cut.
    EXPECT_EQ(Utilities::currency(1212.5, 0), "$1,213");
}

TEST(Crypt, DropsTheFillerAndWhatFollowsTheMark) {
    // A head of four hex digits, filler of three characters, and the tail ":1!x".
    QString scrambled = QByteArray("04"
                                   "6162"
                                   "zzz"
                                   "3a312178"
                                   "03")
                            .toBase64();
    std::ranges::reverse(scrambled);
    // With no 2 in the text, the swap below would change nothing and both decodes would agree.
    ASSERT_TRUE(scrambled.contains('2'));
    scrambled.replace('2', '*');

    EXPECT_EQ(Crypt::decode(scrambled, {{'*', '2'}}), "ab:1");
    EXPECT_NE(Crypt::decode(scrambled), "ab:1");
}

TEST(Crypt, ReadsWhatItWrote) {
    for (const QString host : {"127.0.0.1:1900", "sòng.example", "0", ""})
        EXPECT_EQ(Crypt::decode(Crypt::encode(host)), host);
}

TEST(HexData, AppendsOddAndBadPairs) {
    QByteArray buffer = "x";
    // 4A gives J, the bad pair zz a zero byte and the single f 0x0f. The explicit length keeps the
    // zero byte from ending the expected text.
    EXPECT_EQ(HexData::writeBytes(buffer, "4Azzf"), QByteArray("xJ\0\x0f", 4));
}

TEST(Console, WritesOneLine) {
    debugLines().clear();
    Console::writeDebug("name", "a", QString("b\nc"));
    Console::writeDebug({}, "a");
    EXPECT_THAT(debugLines(), testing::ElementsAre("---> DEBUG:\tname\t\ta,b c", "---> DEBUG:\t\ta"));
}

} // namespace
} // namespace orvane::test
