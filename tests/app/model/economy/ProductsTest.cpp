/*
 * Checks how purchases, impressions and balances choose the products a player is offered, and what
 * a product costs and pays. Most tests write the profile directly and then ask ProfileHelper, so a
 * case sees whatever an earlier case left unless the profile is reset. Own() records a purchase
 * without paying for it, while ProcessValidPurchase() goes through the whole grant.
 */
#include "app/payments/GameProductIds.hpp"
#include "app/payments/GameProductVo.hpp"
#include "app/payments/PurchaseProcess.hpp"
#include "tests/app/model/economy/EconomyTest.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
using Id = GameProductIds;

class Products : public EconomyTest
{
protected:
    /// Puts a purchase in the profile and lets the tier follow, without granting anything.
    static void Own(const char* id)
    {
        // The result of the lookup is dereferenced at once, so the id must belong to a defined
        // product.
        const GameProductVo& product = *ProfileHelper::GetGameProductById(id);
        // The record keeps the impression count at the time of purchase, by which the distance
        // between purchases can be told later.
        Profile().ProductsOwnedList.push_back(
            {.CategoryId = product.CategoryId,
             .PurchaseTier = product.PurchaseTier,
             .ImpressionBuySomethingNumber = Profile().ImpressionBuySomethingCounter});
        ProfileHelper::RefreshPurchaseTier(product);
    }

    // The impressions add to those already counted: a call with 99 followed by a call with 1
    // reaches the hundredth.
    static int TierAfterImpressions(int count)
    {
        for (int impression = 0; impression < count; ++impression)
            ProfileHelper::AddImpressionBuySomething();
        return ProfileHelper::GetCurrentPurchaseTier();
    }

    // A second product fails the test without stopping it. No product gives an empty string, which
    // lets a table of cases expect "nothing offered".
    static std::string Only(const ProfileHelper::ProductList& products)
    {
        EXPECT_LE(products.size(), 1u);
        return products.empty() ? "" : products.front().GameProductId;
    }
};

TEST_F(Products, TheTierDecaysEveryHundredImpressionsDownToOne)
{
    Profile().PlayerPurchaseTier = 10;
    EXPECT_EQ(TierAfterImpressions(99), 10);
    EXPECT_EQ(TierAfterImpressions(1), 7);
    // The factor behind the steps is 0.69, since 50 gives 34.5. From 10 it gives 6.9, so 7, then
    // 4.83, so 5, then 3.45, so 3, then 2.07, so 2, then 1.38, so 1. From 1 it gives 0.69, which
    // rounds back to 1.
    for (const int tier : {5, 3, 2, 1, 1})
        EXPECT_EQ(TierAfterImpressions(100), tier);

    Profile().PlayerPurchaseTier = 50;
    EXPECT_EQ(TierAfterImpressions(100), 34) << "34.5 goes to the even neighbour";
}

TEST_F(Products, APurchaseMovesTheTier)
{
    // Each case holds the tier before, the product and the tier after. A purchase can lower the
    // tier as well as raise it: SHOP_ITEM_2 takes 6 down to 5, while PIGGY_BANK_BREAK1 lifts 1 to
    // 3 but leaves 10 alone.
    const std::tuple<int, const char*, int> cases[] = {
        {5, Id::SHOP_ITEM_3, 20},          {10, Id::OFFER_BALLANCE_1, 7},     {6, Id::SHOP_ITEM_2, 5},
        {10, Id::PIGGY_BANK_BREAK1, 10},   {10, Id::OFFER_SPECIAL_DEAL1, 10}, {1, Id::PIGGY_BANK_BREAK1, 3},
        {10, Id::LUCKY_WHEEL_RESPIN_1, 10}};
    for (const auto& [before, id, after] : cases)
    {
        // Replacing the whole profile also empties the list of owned products, so purchases from
        // earlier cases cannot count as recent ones.
        Profile() = {.PlayerPurchaseTier = before};
        Own(id);
        EXPECT_EQ(Profile().PlayerPurchaseTier, after) << id;
    }
}

TEST_F(Products, ThreePurchasesWithinTenImpressionsRaiseTheTier)
{
    // With a gap of 10 the first purchase is still near enough to the other two, and tier 5
    // becomes 6. With a gap of 11 it is too old, and the tier stays at 5.
    for (const auto& [gap, tier] : {std::pair{10, 6}, {11, 5}})
    {
        Profile() = {};
        Own(Id::SHOP_ITEM_2);
        TierAfterImpressions(gap);
        Own(Id::SHOP_ITEM_2);
        Own(Id::SHOP_ITEM_2);
        EXPECT_EQ(Profile().PlayerPurchaseTier, tier);
    }
}

TEST_F(Products, OffersSuitTheTier)
{
    Profile().PlayerPurchaseTier = 5;
    EXPECT_EQ(Only(ProfileHelper::GetActualSpecialOfferProducts()), Id::OFFER_SPECIAL_3);
    EXPECT_EQ(Only(ProfileHelper::GetActualSpecialOfferBigProducts()), Id::OFFER_SPECIAL_BIG_4);
    EXPECT_EQ(Only(ProfileHelper::GetActualDealOfFunProducts()), Id::OFFER_DEAL_OF_FUN_2);

    Profile().PlayerPurchaseTier = 100;
    EXPECT_EQ(Only(ProfileHelper::GetActualSpecialOfferProducts()), Id::OFFER_SPECIAL_8);
    EXPECT_EQ(Only(ProfileHelper::GetActualPiggyProducts()), Id::PIGGY_BANK_BREAK2);
    // The piggy bank on offer also depends on what is owned: once BREAK2 has been bought, the same
    // query gives BREAK3.
    Own(Id::PIGGY_BANK_BREAK2);
    EXPECT_EQ(Only(ProfileHelper::GetActualPiggyProducts()), Id::PIGGY_BANK_BREAK3);
}

TEST_F(Products, TheBestDealPaysTheBestBalanceWithinItsBrackets)
{
    // Both ends of a bracket belong to it: 300,000,000 and 800,000,000 give the first deal, and
    // one coin beyond either end gives none.
    const std::pair<std::int64_t, const char*> cases[] = {{299'999'999, ""},
                                                          {300'000'000, Id::OFFER_SPECIAL_DEAL1},
                                                          {800'000'000, Id::OFFER_SPECIAL_DEAL1},
                                                          {800'000'001, ""},
                                                          {70'000'000'001, Id::OFFER_SPECIAL_DEAL7}};
    for (const auto& [best, id] : cases)
    {
        Profile().CreditBestDealMaxAchieved = best;
        EXPECT_EQ(Only(ProfileHelper::GetActualOfferBestDealProducts()), id) << best;
    }
    // The last case's balance is still in the profile. The deal pays a tenth more than it:
    // 70,000,000,001 times 1.1 is 77,000,000,001.1, and the fraction is dropped.
    EXPECT_EQ(ProfileHelper::GetCreditsValueByGameProductId(Id::OFFER_SPECIAL_DEAL7), 77'000'000'001);
    // Having no deal to offer is an ordinary answer and is not reported as an error.
    EXPECT_TRUE(m_analytics->exceptions.empty());
}

TEST_F(Products, CoinsComeFromTheFamilysTable)
{
    // The two amounts are the coins before and after the bonus, asked for with true and false.
    // SHOP_ITEM_2 goes from 50 to 80 million. A product that pays no coins and an unknown id both
    // give 0.
    const std::tuple<int, const char*, std::int64_t, std::int64_t> cases[] = {
        {1, Id::SHOP_ITEM_2, 50'000'000, 80'000'000},
        {1, Id::SHOP_ITEM_4, 500'000'000, 10'000'000'000},
        {1, Id::SHOP_ITEM_5, 1'000'000'000, 10'000'000'000},
        {1, Id::OFFER_3OPTIONS_BEST, 750'000'000, 12'000'000'000},
        {1, Id::OFFER_BALLANCE_1, 75'000'000, 80'000'000},
        {10, Id::OFFER_BALLANCE_2, 469'000'000, 3'130'000'000},
        {10, Id::OFFER_SPECIAL_BIG_2, 188'000'000, 600'000'000},
        {1000, Id::OFFER_DEAL_OF_FUN_8, 1'000'000'000'000, 15'000'000'000'000},
        {1, Id::LUCKY_WHEEL_RESPIN_1, 0, 0},
        {1, "unknown", 0, 0},
    };
    for (const auto& [level, id, base, withBonus] : cases)
    {
        Profile().PlayerLevel = level;
        EXPECT_EQ(ProfileHelper::GetCreditsValueByGameProductId(id, true), base) << id;
        EXPECT_EQ(ProfileHelper::GetCreditsValueByGameProductId(id, false), withBonus) << id;
    }
}

TEST_F(Products, PricesAreTheListsUntilTheStoreAnswers)
{
    EXPECT_EQ(ProfileHelper::GetLocalizedPriceStringByGameProcutId(Id::OFFER_SPECIAL_1), "$0.99");
    EXPECT_EQ(ProfileHelper::GetLocalizedSalePriceStringByGameProcutId(Id::OFFER_SPECIAL_1), "$4.99");
    // The store's answer belongs to a purchase product, which has an id of its own: filling in
    // "special_offer1" changes the price shown for OFFER_SPECIAL_BIG_1. The store's text is shown
    // as it stands, with its comma and currency sign.
    PurchaseProcess::ProductFactory().GetPurchaseProductById("special_offer1")->StoreProduct = {"1,09 €"};
    EXPECT_EQ(ProfileHelper::GetLocalizedPriceStringByGameProcutId(Id::OFFER_SPECIAL_BIG_1), "1,09 €");

    EXPECT_EQ(ProfileHelper::GetLocalizedPriceStringByGameProcutId("x"), "");
    EXPECT_EQ(m_analytics->exceptions,
              std::vector<std::string>{
                  "ProfileHelper/GetLocalizedPriceStringByGameProcutId/ error: x - gameProduct je null "});
}

TEST_F(Products, EveryProductCostsACentLessThanItsTier)
{
    // This has to be an assertion that ends the test, because the loop below would pass on an
    // empty list.
    ASSERT_EQ(AllDefinitions::GetAllGameProducts().size(), 44u);
    for (const GameProductVo& product : AllDefinitions::GetAllGameProducts())
        EXPECT_NEAR(ProfileHelper::GetBasePriceDynamicByGameProductId(product.GameProductId),
                    product.PurchaseTier - 0.01, 1e-5)
            << product.GameProductId;
}

TEST_F(Products, AGrantIsRecordedInTheProfile)
{
    int granted = 0;
    ProfileHelper::SIGNAL_PURCHASE_SUCCESS().AddListener(m_listener, [&] { ++granted; });
    TierAfterImpressions(3);
    ProfileHelper::ProcessValidPurchase(*ProfileHelper::GetGameProductById(Id::SHOP_ITEM_2), "first");

    // A new player holds 1,000,000 coins, and SHOP_ITEM_2 pays 80,000,000 at level 1 with its
    // bonus.
    EXPECT_EQ(Profile().SoftCurrency, 81'000'000);
    EXPECT_EQ(Profile().PlayerPurchaseTier, 5);
    EXPECT_EQ(Profile().ImpressionsToDecreasePurchaseTier, 100);
    EXPECT_EQ(Profile().SpinsAfterPurchaseCounter, 200);
    ASSERT_EQ(Profile().ProductsOwnedList.size(), 1u);
    const BoughtGameProductVO record = Profile().ProductsOwnedList.front();
    // The time is compared exactly, so the clock must not move between the grant and this check.
    EXPECT_EQ(std::tuple(record.CreditsPurchased, record.BasePrice, record.ImpressionBuySomethingNumber,
                         record.DateTimeBought),
              std::tuple(80'000'000, 4.99f, 3, Time::UtcNow()));

    // An empty transaction id is replaced by a generated one of 36 characters, so this grant is
    // recorded beside "first" too.
    ProfileHelper::ProcessValidPurchase(*ProfileHelper::GetGameProductById(Id::SHOP_ITEM_1), "");
    EXPECT_EQ(Profile().GrantedTransactionIds.at(1).size(), 36u);
    EXPECT_EQ(Profile().SoftCurrency, 91'000'000);
    EXPECT_EQ(granted, 2);
}
} // namespace
} // namespace glimmerpot
