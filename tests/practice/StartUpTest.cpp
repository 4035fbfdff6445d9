#include "support/PracticeCasino.h"

namespace orvane::test {
namespace {

TEST_F(PracticeCasino, TheModuleLogsInAndTakesTheCasinosConfiguration) {
    options.pace = 2;
    start();

    EXPECT_EQ(callsOf("getConfigMobile").size(), 1);
    EXPECT_EQ(bag().alias, "lan");
    EXPECT_EQ(bag().cardDelay, 250ms);
    EXPECT_EQ(bag().resultDelay, 1s);
    EXPECT_EQ(bag().getConfig("4RO"), "studio");
    EXPECT_EQ(bag().fmsVideo, QString("0K1#%1/K1@0T2#%1/T2").arg(house().host()));
    EXPECT_TRUE(bag().dealerUrl.contains("{$dealderID}"));

    advanceUntil(GameType::Baccarat, Phase::Dealing);
    EXPECT_EQ(clock.now(), 10s + house().timing.overrun);
}

} // namespace
} // namespace orvane::test
