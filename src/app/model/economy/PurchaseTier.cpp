/*
 * Keeps the purchase tier, the price level at which offers are aimed. AddImpressionBuySomething
 * lowers it when offers go unanswered for long, and RefreshPurchaseTier moves it towards what was
 * just bought.
 */
#include "app/model/ProfileHelper.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/payments/GameProductVo.hpp"
#include "app/payments/ProductCategoryIds.hpp"

#include <algorithm>
#include <cmath>

namespace glimmerpot
{
namespace
{
/// About a third lower, with halves going to the even neighbour; tier 1 stays.
int Decayed(int tier)
{
    // With a factor of 0.67, tier 6 gives 4.02 and becomes 4, while tier 1 gives 0.67 and stays 1.
    return static_cast<int>(
        std::nearbyint(AllDefinitions::PURCHASE_TIER_DECREASE_PERCENT_MAX * static_cast<float>(tier)));
}

std::int64_t ImpressionsSince(const BoughtGameProductVO& purchase, const UserProfileVo& profile)
{
    return MathHelper::SaturatingSubtract(profile.ImpressionBuySomethingCounter, purchase.ImpressionBuySomethingNumber);
}

bool IsOnSpree(const UserProfileVo& profile)
{
    const auto isRecent = [&](const BoughtGameProductVO& purchase) {
        return ImpressionsSince(purchase, profile) <= AllDefinitions::IMPRESSSIONS_PURCHASE_TIER_INCREASE;
    };
    return std::ranges::count_if(profile.ProductsOwnedList, isRecent) >=
           AllDefinitions::TRANSACTIONS_PURCHASE_TIER_INCREASE;
}

/// The player does not pick the price of these, so buying a cheap one says nothing about thrift.
bool NeverLowersTier(const GameProductVo& product)
{
    return product.CategoryId == ProductCategoryIds::CATEGORY_PIGGY ||
           product.CategoryId == ProductCategoryIds::CATEGORY_OFFER_BEST_DEAL;
}
} // namespace

int ProfileHelper::GetCurrentPurchaseTier()
{
    return Profile().PlayerPurchaseTier;
}

void ProfileHelper::AddImpressionBuySomething()
{
    constexpr std::int64_t PATIENCE = AllDefinitions::IMPRESSSIONS_PURCHASE_TIER_DECREASE;
    UserProfileVo& profile = Profile();
    profile.ImpressionBuySomethingCounter = MathHelper::SaturatingAdd(profile.ImpressionBuySomethingCounter, 1);
    profile.ImpressionsToDecreasePurchaseTier =
        MathHelper::SaturatingSubtract(profile.ImpressionsToDecreasePurchaseTier, 1);

    const auto& owned = profile.ProductsOwnedList;
    // Without a purchase, all impressions so far count as ignored.
    const std::int64_t ignored =
        owned.empty() ? profile.ImpressionBuySomethingCounter : ImpressionsSince(owned.back(), profile);
    // Both conditions are needed: enough impressions since the last purchase, and a countdown that
    // has run out. The countdown starts anew with each drop, so with a patience of 30 the next
    // drop comes no sooner than 30 impressions later.
    if (ignored >= PATIENCE && profile.ImpressionsToDecreasePurchaseTier <= 0)
    {
        profile.ImpressionsToDecreasePurchaseTier = PATIENCE;
        profile.PlayerPurchaseTier = Decayed(profile.PlayerPurchaseTier);
    }
    profile.Save();
}

void ProfileHelper::RefreshPurchaseTier(const GameProductVo& gameProduct)
{
    UserProfileVo& profile = Profile();
    const int tier = profile.PlayerPurchaseTier;
    const int bought = gameProduct.PurchaseTier;
    if (gameProduct.CategoryId == ProductCategoryIds::CATEGORY_RESPIN ||
        (bought < tier && NeverLowersTier(gameProduct)))
        return;
    // A cheaper purchase lowers the tier by one decay at most. At tier 6, buying tier 2 gives
    // max(2, 4) = 4, while buying tier 8 moves straight to 8.
    profile.PlayerPurchaseTier = bought < tier ? std::max(bought, Decayed(tier)) : bought;
    // A purchase above the tier has raised it already, so a spree adds its extra step just to the
    // others: tier 5 bought at tier 5 becomes 6.
    if (bought <= tier && IsOnSpree(profile))
        ++profile.PlayerPurchaseTier;
    profile.Save();
}
} // namespace glimmerpot
