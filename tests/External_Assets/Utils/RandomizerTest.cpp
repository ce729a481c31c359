/*
 * Checks random picks by drawing DRAWS times and comparing the observed shares with the expected
 * ones, and checks that bad input throws. The gate test also moves time on with Wait, because its
 * answer depends on how long ago the gate was shut.
 */
#include "External_Assets/Utils/Randomizer.hpp"
#include "tests/support/EngineTest.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
using RandomizerTest = EngineTest;

constexpr int DRAWS = 12'000;

double OpenShare(float chance)
{
    int open = 0;
    for (int draw = 0; draw < DRAWS; ++draw)
        open += Randomizer::SanceInTime("gate", 10, chance, true);
    return static_cast<double>(open) / DRAWS;
}

// Once shut, the gate stays shut for 10 seconds, opens by chance for the next 10, and is open
// after that even at a chance of 0. The checks fall at 9.9, 10.1 and 20.1 seconds.
TEST_F(RandomizerTest, AGateIsShutThenOpenByChanceThenOpen)
{
    EXPECT_NEAR(OpenShare(0.3f), 0.3, 0.02);
    // With false this call shuts the gate behind it; the draws in OpenShare pass true and leave
    // its time alone.
    EXPECT_TRUE(Randomizer::SanceInTime("gate", 10, 1, false));
    Wait(9.9);
    EXPECT_EQ(OpenShare(1), 0);
    Wait(0.2);
    EXPECT_NEAR(OpenShare(0.3f), 0.3, 0.02);
    Wait(10);
    EXPECT_EQ(OpenShare(0), 1);
    Randomizer::SanceInTimeSetExpired("gate");
    EXPECT_EQ(OpenShare(1), 0);
}

TEST_F(RandomizerTest, AWeightedPickFollowsTheShares)
{
    // These add up to 0.996, which is accepted as 1, while the 0.9 below is refused.
    const std::vector<ProbabilityItem<int>> items{{0, 0}, {1, 0.5}, {2, 0.3}, {3, 0.196}};
    std::array<double, 4> shares{};
    for (int draw = 0; draw < DRAWS; ++draw)
        shares.at(Randomizer::RandomWithProbability(items).Value) += 1.0 / DRAWS;

    EXPECT_EQ(shares[0], 0);
    for (const auto& item : items)
        EXPECT_NEAR(shares.at(item.Value), item.Probability, 0.02);
    EXPECT_THROW(Randomizer::RandomWithProbability<int>({{1, 0.5}, {2, 0.4}}), std::invalid_argument);
}

TEST_F(RandomizerTest, EveryOrderOfAShuffleIsAsLikely)
{
    std::map<std::string, int> seen;
    for (int draw = 0; draw < DRAWS; ++draw)
    {
        std::string cards = "abc";
        Randomizer::ShuffleList(cards);
        ++seen[cards];
    }
    ASSERT_EQ(seen.size(), 6u);
    // Six orders share 12,000 draws, about 2,000 each, with a standard deviation of about 41.
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, DRAWS / 6.0, 150) << order;
}

TEST_F(RandomizerTest, APickFromNothingFails)
{
    EXPECT_THROW(Randomizer::RandomFromArray(std::vector<int>{}), std::out_of_range);
    try
    {
        Randomizer::RandomWithProbability<int>({});
        ADD_FAILURE() << "an empty list was accepted";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Sum of Probabilities isn`t 1 != 0");
    }
    EXPECT_EQ(Randomizer::RandomObject(4), 4);
}
} // namespace
} // namespace glimmerpot
