/*
 * Checks the two lookup stores that start-up fills from text: the configuration bag, read from a
 * JSON array of key and data entries, and the string table, read from one language column of an
 * XML file. Keys match in either case in both, and the last entry with a key wins. The shipped
 * sample configuration is read as well.
 */
#include "libs/core/Crypt.h"
#include "main/manage/LangInfo.h"
#include "main/manage/ManageResource.h"
#include "platform/device/Device.h"
#include "support/Fixtures.h"

#include <QFile>

namespace orvane::test {
namespace {

using namespace manage;
using Resource = ClockTest;

TEST_F(Resource, TheLastMatchingConfigEntryAnswers) {
    ManageResource bag;
    EXPECT_TRUE(bag.getConfig("filter").isNull());
    ASSERT_TRUE(
        bag.setConfig(R"([{"key":"filter","data":"a"},{"key":"FILTER","data":"b"},{"key":20,"data":1.5},
                                  {"key":"x","data":"a"},{"key":"x"}])"));
    // Runs after the good configuration was set, so the lookups below also show that a rejected
    // text leaves the earlier entries in place.
    for (const char* malformed : {"", "{}", "[1]", "[{"})
        EXPECT_FALSE(bag.setConfig(malformed)) << malformed;

    EXPECT_EQ(bag.getConfig("Filter"), "b");
    EXPECT_EQ(bag.getConfig("20"), "1.5");
    // The last x entry has no data, and it still hides the earlier one that had.
    EXPECT_TRUE(bag.getConfig("x").isNull());
}

TEST_F(Resource, AnyDelayIsSafeToWaitFor) {
    // Negative numbers and words become no delay, and a huge value stops at 24 hours instead of
    // overflowing the milliseconds.
    const std::pair<QString, Millis> cases[] = {{"0.29", 290ms}, {"-3", 0ms}, {"soon", 0ms}, {"1e300", 24h}};
    for (const auto& [seconds, delay] : cases) {
        ManageResource bag;
        bag.setConfig(R"([{"key":"d","data":")" + seconds + R"("}])");
        EXPECT_EQ(bag.getDelay("d"), delay) << qPrintable(seconds);
    }
}

TEST_F(Resource, TheSampleConfigurationCanBeRead) {
    QFile file(platform::device::appFile("assets/config.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ManageResource bag;
    ASSERT_TRUE(bag.setConfig(file.readAll()));
    // The address is stored encoded. Its end must be the placeholder that a dealer's id replaces.
    EXPECT_TRUE(libs::Crypt::decode(bag.getConfig("dealerUrl")).endsWith("{$dealderID}.jpg"));
}

TEST(StringTable, LooksUpOneColumn) {
    const auto file = libs::XmlElement::parse(R"(<languages>
        <lang id="lbShoe" langE="Shoe" langV="Bộ" langX="?"/>
        <lang id="lbTie" langE="first"/> <lang id="LBTIE" langE="other case"/> <lang id="lbTie" langE="last"/>
        <group><lang id="nested" langE="hidden"/></group>
    </languages>)");
    ASSERT_TRUE(file);
    // An absent column, B, gives an empty text, while a question mark, an empty letter or an
    // unknown id gives back the key. The nested entry counts as unknown because childrenNamed
    // yields direct children.
    const std::tuple<QString, QString, QString> cases[] = {
        {"E", "LBSHOE", "Shoe"},   {"v", "lbShoe", "Bộ"},    {"B", "lbShoe", ""},
        {"X", "lbShoe", "lbShoe"}, {"", "lbShoe", "lbShoe"}, {"E", "LBTIE", "last"},
        {"E", "nested", "nested"},
    };
    for (const auto& [letter, key, text] : cases) {
        LangInfo language;
        language.updateInfo(file->childrenNamed("lang"), letter);
        EXPECT_EQ(language.hashData.lookupString(key), text) << qPrintable(letter + ' ' + key);
    }
}

} // namespace
} // namespace orvane::test
