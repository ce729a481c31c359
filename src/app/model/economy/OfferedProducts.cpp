/*
 * Chooses which products the shop and the offer popups show. Family collects a category sorted by
 * tier, TargetTier turns the player's purchase tier into the tier to aim for, and PickByTier takes
 * the single product that fits it. The piggy offer also caps the target by past purchases, while
 * the best deal goes by balance brackets instead of tiers.
 */
#include "app/model/ProfileHelper.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/definitions/BestDealDefinition.hpp"
#include "app/definitions/LevelProgressIntervalVo.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/payments/GameProductVo.hpp"
#include "app/payments/ProductCategoryIds.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace glimmerpot
{
namespace
{
using Category = ProductCategoryIds;
using ProductList = ProfileHelper::ProductList;

constexpr const char* NO_OFFER = "Offer musi byt zadefinovany aspon 1 aby to spravne fungoval";

/// A category's products by rising tier. Fewer than its popup needs is reported in the caller's name.
ProductList Family(std::string_view category, std::size_t needed, std::string_view operation,
                   std::string_view complaint)
{
    ProductList family;
    // Copies the products, so sorting them leaves the catalogue in its own order.
    std::ranges::copy_if(AllDefinitions::GetAllGameProducts(), std::back_inserter(family),
                         [&](const GameProductVo& product) { return product.CategoryId == category; });
    // PickByTier needs this order for its binary search. Being stable, the sort keeps catalogue
    // order among products of equal tier, so the earlier entry is the one picked.
    std::ranges::stable_sort(family, {}, &GameProductVo::PurchaseTier);
    // A short list is reported but still returned, so callers must cope with fewer products or
    // none.
    if (family.size() < needed)
        AnalyticsWrapper::TrackException(fmt::format("Profilehelper/{}/ error:{}", operation, complaint));
    return family;
}

std::int64_t TargetTier(float multiplier, float addend)
{
    // The fraction is dropped after the addition: a multiplier of 1.5, tier 3 and an addend of 0.4
    // give 4.9, so tier 4.
    return MathHelper::Truncate(multiplier * static_cast<float>(ProfileHelper::GetCurrentPurchaseTier()) + addend);
}

/// The cheapest product that reaches the tier, or else the dearest.
ProductList PickByTier(const ProductList& family, std::int64_t tier)
{
    if (family.empty())
        return {};
    // With tiers 1, 3 and 5, a target of 2 picks the product of tier 3 and a target of 9 the one
    // of tier 5.
    const auto fitting = std::ranges::lower_bound(family, tier, {}, &GameProductVo::PurchaseTier);
    return {fitting != family.end() ? *fitting : family.back()};
}

std::int64_t DearestPiggyTier(const ProductList& piggies)
{
    // The family is sorted, so its front is the lowest tier. A player who has bought no piggy yet
    // starts from there.
    int tier = piggies.empty() ? 0 : piggies.front().PurchaseTier;
    for (const BoughtGameProductVO& purchase : ProfileHelper::Profile().ProductsOwnedList)
    {
        if (purchase.CategoryId == Category::CATEGORY_PIGGY)
            tier = std::max(tier, purchase.PurchaseTier);
    }
    return tier;
}

const BestDealDefinition* BracketOf(std::int64_t balance)
{
    // The bracket limits are multiples of this unit, so they move with the player's level.
    const auto unit = static_cast<float>(LevelProgressIntervalVo::GetIntervalValueByPlayerLevel(
        ProfileHelper::GetPlayerLevel(), AllDefinitions::GeBestDealCreditsLimitIntervals()));
    const BestDealDefinition* chosen = nullptr;
    for (const BestDealDefinition& bracket : AllDefinitions::GetBestDealDefinitions())
    {
        // Both ends count and the last match wins. With a unit of 1000 and brackets of 0 to 2 and
        // 2 to 5, a balance of 2000 falls into the second. A balance outside all brackets gives
        // null.
        if (MathHelper::Truncate(bracket.MultiplierMin * unit) <= balance &&
            balance <= MathHelper::Truncate(bracket.MultiplierMax * unit))
            chosen = &bracket;
    }
    return chosen;
}
} // namespace

ProductList ProfileHelper::GetActualShopProductList()
{
    // __func__ is passed from here so that the report names this method and not the helper.
    return Family(Category::CATEGORY_SHOP, 5, __func__,
                  " Shop prodktuov musi byt zadefinovanych aspon 5 aby to spravne fungovalo");
}

ProductList ProfileHelper::GetActualOffer3OptionsProductList()
{
    return Family(Category::CATEGORY_OFFER_3_OPTION, 1, __func__,
                  " Offere 3 moznosti musia byt zadefinovane aspon 1 aby to spravne fungovalo");
}

ProductList ProfileHelper::GetActualOfferBallanceProductList()
{
    return Family(Category::CATEGORY_OFFER_BALLANCE, 2, __func__,
                  " Ballance offre musia byt zadefinovane aspon 2 aby to spravne fungovalo");
}

ProductList ProfileHelper::GetActualSpecialOfferProducts()
{
    return PickByTier(Family(Category::CATEGORY_OFFER_SPECIAL, 1, __func__, NO_OFFER),
                      TargetTier(AllDefinitions::PURCHASE_TIER_MULTIPLIER_SPECIAL_OFFER,
                                 AllDefinitions::PURCHASE_TIER_ADD_SPECIAL_OFFER));
}

ProductList ProfileHelper::GetActualSpecialOfferBigProducts()
{
    return PickByTier(Family(Category::CATEGORY_OFFER_SPECIAL_BIG, 1, __func__, NO_OFFER),
                      TargetTier(AllDefinitions::PURCHASE_TIER_MULTIPLIER_SPECIAL_OFFER_BIG,
                                 AllDefinitions::PURCHASE_TIER_ADD_SPECIAL_OFFER_BIG));
}

ProductList ProfileHelper::GetActualDealOfFunProducts()
{
    return PickByTier(Family(Category::CATEGORY_OFFER_DEAL_OF_FUN, 1, __func__, NO_OFFER),
                      TargetTier(AllDefinitions::PURCHASE_TIER_MULTIPLIER_DEAL_OF_FUN,
                                 AllDefinitions::PURCHASE_TIER_ADD_DEAL_OF_FUN));
}

ProductList ProfileHelper::GetActualPiggyProducts()
{
    const ProductList piggies = Family(
        Category::CATEGORY_PIGGY, 1, __func__,
        "Piggy product  ProductCategoryIds.CATEGORY_PIGGY musi byt zadefinovany aspon 1 aby to spravne fungovalo");
    const std::int64_t target =
        TargetTier(AllDefinitions::PURCHASE_TIER_MULTIPLIER_PIGGY, AllDefinitions::PURCHASE_TIER_ADD_PIGGY);
    // The piggy rises at most one tier above the dearest one bought. If that was tier 2 and the
    // target is 5, the search aims for 3.
    return PickByTier(piggies, std::min(target, DearestPiggyTier(piggies) + 1));
}

ProductList ProfileHelper::GetActualOfferBestDealProducts()
{
    // Goes by the stored CreditBestDealMaxAchieved, the same field that
    // GetCreditsValueByGameProductId uses for the coins of a best deal, so the choice and the
    // value rest on one number.
    const BestDealDefinition* bracket = BracketOf(Profile().CreditBestDealMaxAchieved);
    // No bracket simply means no offer and is not reported. A bracket that names an unknown
    // product is reported below.
    if (!bracket)
        return {};
    if (const GameProductVo* product = GetGameProductById(bracket->GameProductId))
        return {*product};
    AnalyticsWrapper::TrackException(
        fmt::format("Profilehelper/{}selectedGameProduct.IsNullOrDestroyed() gameProductSelectedId: {}", __func__,
                    bracket->GameProductId));
    return {};
}
} // namespace glimmerpot
