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

    // Half the usual window, and the moment that it stays open after its count-down.
    const Millis overrun = practice::Timing::overrun(table(GameType::Baccarat).deal());
    advanceUntil(GameType::Baccarat, Phase::Dealing);
    EXPECT_GE(clock.now(), 10s + overrun);
    EXPECT_LT(clock.now(), 11s + overrun);
}

} // namespace
} // namespace orvane::test
