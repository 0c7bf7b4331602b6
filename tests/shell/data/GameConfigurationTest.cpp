/*
 * Checks price growth, castle hit points and percentage chances on configurations built in place,
 * without loading a file.
 */
#include "shell/data/GameConfiguration.h"

#include <gtest/gtest.h>

#include <limits>

namespace Pellmark {

TEST(GameConfiguration, PricesFollowTheListThenGrowAndSaturate)
{
    const GameConfiguration config{
        .ArmyPriceList = {100, 200}, .xGoldBuyArmy = 1.5f, .upgradePriceList = {3}, .xGoldUpgradeArmy = 1.5f};

    int count = 0;
    // Counts 0 and 1 read the list. Count 2 starts the growth from the last entry at 200 × 1.5^0 =
    // 200, then come 300 and 450.
    for (const std::uint64_t price : {100, 200, 200, 300, 450})
        EXPECT_EQ(config.GetBuyArmyPrice(count++), price);
    // The list has one entry, so count 2 is 3 × 1.5 = 4.5.
    EXPECT_EQ(config.GetUpgradePrice(2), 4u) << "4.5 goes to the even neighbour";
    EXPECT_EQ(config.GetBuyArmyPrice(-1), 100u);
    // 200 × 1.5^148 is far beyond 64 bits, so the price stops at the largest value instead of
    // wrapping.
    for (const int many : {150, std::numeric_limits<int>::max()})
        EXPECT_EQ(config.GetBuyArmyPrice(many), std::numeric_limits<std::uint64_t>::max());
}

TEST(GameConfiguration, CastleHitPointsClimbInOneTwoFiveSteps)
{
    int level = 0;
    for (const float hp : {5.0f, 10.0f, 20.0f, 50.0f, 100.0f, 200.0f, 500.0f, 1000.0f})
        EXPECT_EQ(GameConfiguration::GetCastleHp(level++), hp);
}

TEST(GameConfiguration, ChancesOfNoneAndAllAreCertain)
{
    const GameConfiguration config{.mageSlowChancePercent = 0, .freezeChancePercent = 100};
    for (int i = 0; i < 1000; ++i) {
        ASSERT_FALSE(config.GetSlowChance());
        ASSERT_TRUE(config.GetFreezeChance());
    }
}

} // namespace Pellmark
