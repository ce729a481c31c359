/*
 * Checks bet stepping and the choice of a bet by balance against one small table.
 */
#include "game/frame/BetSteps.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
const BetInfoVo BETS{"", 20, 80, 160, {10, 20, 40, 80, 160, 320}, {20, 40, 80}, {160}};

TEST(BetSteps, RunFromTheMinimumToTheHighestSuperBetAndWrap)
{
    EXPECT_EQ(BetSteps::Higher(BETS, 80), 160);
    EXPECT_EQ(BetSteps::Higher(BETS, 160), 20);
    EXPECT_EQ(BetSteps::Lower(BETS, 40), 20);
    EXPECT_EQ(BetSteps::Lower(BETS, 20), 160);
    EXPECT_FALSE(BetSteps::CanRaise(BETS, 160));
    EXPECT_FALSE(BetSteps::CanLower(BETS, 20));
    EXPECT_TRUE(BetSteps::CanRaise(BETS, 33));
    EXPECT_FALSE(BetSteps::CanLower(BETS, 33));
}

TEST(BetSteps, TheNearestBetOfTheLevelWinsAndATieGoesUp)
{
    // Half of 60 is 30, midway between 20 and 40, and goes to 40; half of 58 is 29 and stays at
    // 20. A huge balance stops at 80, below the super bet.
    for (const auto& [balance, bet] : {std::pair{0, 20}, {58, 20}, {60, 40}, {118, 40}, {1'000'000, 80}})
        EXPECT_EQ(BetSteps::NearestToShare(BETS, balance, 0.5f), bet) << balance;
}
} // namespace
} // namespace glimmerpot
