#include "app/model/user/ProfileCarryOver.hpp"
#include "app/model/user/UserProfileVo.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
BoughtGameProductVO Pack(int session, std::int64_t coins)
{
    return {.GameProductId = "coins", .Session = session, .CreditsPurchased = coins};
}
} // namespace

TEST(ProfileCarryOver, CreditsOnlyThePurchasesThatTheNewerProfileLacksAndTakesTheLocalOwedCoins)
{
    UserProfileVo newer{.Version = 9, .SoftCurrency = 1'000};
    newer.ProductsOwnedList = {Pack(1, 10)};
    newer.GrantedTransactionIds = {"a"};
    newer.OwedWin = 7;
    UserProfileVo local{.Version = 5};
    // The first pack is in both; the two alike after it were bought here alone.
    local.ProductsOwnedList = {Pack(1, 10), Pack(2, 100), Pack(2, 100)};
    local.GrantedTransactionIds = {"a", "b", "c"};
    local.OwedWin = 30;
    local.OwedLevelUpReward = 40;

    ProfileCarryOver::Into(newer, local);
    EXPECT_EQ(newer.SoftCurrency, 1'200);
    EXPECT_EQ(newer.ProductsOwnedList.size(), 3);
    EXPECT_EQ(newer.GrantedTransactionIds, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(newer.OwedWin, 30);
    EXPECT_EQ(newer.OwedLevelUpReward, 40);
    EXPECT_EQ(newer.Version, 9);
}

TEST(ProfileCarryOver, AWheelBoughtHereKeepsWhatItPaidAndPaysItOnce)
{
    const BoughtGameProductVO unpaid{.GameProductId = "respin", .Session = 3};
    BoughtGameProductVO paid = unpaid;
    paid.WheelCredits = 500;
    BoughtGameProductVO dealPaid{.GameProductId = "deal", .Session = 4, .WheelCredits = 70};
    UserProfileVo local{.Version = 5};
    local.ProductsOwnedList = {paid, dealPaid};

    // The re-spin reached the account's record before its wheel paid here; the deal of fun never did.
    UserProfileVo newer{.Version = 9, .SoftCurrency = 1'000};
    newer.ProductsOwnedList = {unpaid};
    ProfileCarryOver::Into(newer, local);
    EXPECT_EQ(newer.SoftCurrency, 1'570);
    ASSERT_EQ(newer.ProductsOwnedList.size(), 2);
    EXPECT_EQ(newer.ProductsOwnedList[0].WheelCredits, 500);

    // Taken once more, the record now holds both wins.
    ProfileCarryOver::Into(newer, local);
    EXPECT_EQ(newer.SoftCurrency, 1'570);
    EXPECT_EQ(newer.ProductsOwnedList.size(), 2);
}
} // namespace glimmerpot
