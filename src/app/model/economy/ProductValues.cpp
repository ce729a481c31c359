/*
 * Tells what a product is worth in coins and what it costs. The coin value depends on the
 * category: best deals and piggies have their own rules, and the others go through COIN_TABLES to
 * an amount for the player's level. Prices come from the purchase catalogue, reached through one
 * of the two ids that a product carries for it.
 */
#include "app/model/ProfileHelper.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/extensions/ListExtensions.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/definitions/LevelProgressIntervalVo.hpp"
#include "app/model/PiggyBankHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/payments/GameProductVo.hpp"
#include "app/payments/ProductCategoryIds.hpp"
#include "app/payments/PurchaseProcess.hpp"

#include <fmt/format.h>

namespace glimmerpot
{
namespace
{
using Category = ProductCategoryIds;

constexpr int SIGNIFICANT_DIGITS = 3;

// Pairs a category with the function that supplies its level table, so the rows are fetched when a
// value is asked for and not when this array is built.
struct CoinTable
{
    const char* category;
    const AllDefinitions::LevelTable& (*rows)(bool forceRegen);
};

// A category with neither a row here nor a branch of its own in GetCreditsValueByGameProductId is
// worth 0 coins.
constexpr std::array COIN_TABLES{
    CoinTable{Category::CATEGORY_SHOP, AllDefinitions::GetShopProgressIntervals},
    CoinTable{Category::CATEGORY_OFFER_3_OPTION, AllDefinitions::GetOfferProgressIntervals},
    CoinTable{Category::CATEGORY_OFFER_BALLANCE, AllDefinitions::GetOfferProgressIntervals},
    CoinTable{Category::CATEGORY_OFFER_SPECIAL, AllDefinitions::GetDealOfFunProgressIntervals},
    CoinTable{Category::CATEGORY_OFFER_SPECIAL_BIG, AllDefinitions::GetDealOfFunProgressIntervals},
    CoinTable{Category::CATEGORY_OFFER_DEAL_OF_FUN, AllDefinitions::GetDealOfFunProgressIntervals},
};

std::int64_t CoinsFromTable(const GameProductVo& product, const CoinTable& table, bool withoutBonus)
{
    const std::int64_t base = product.BaseValue * LevelProgressIntervalVo::GetIntervalValueByPlayerLevel(
                                                      ProfileHelper::GetPlayerLevel(), table.rows(false));
    // The bonus comes on top of the base: a base value of 2, a level amount of 1000 and a bonus of
    // 0.5 give 2000 and then 3000. Rounding follows in both cases, so the value without bonus is
    // rounded as well.
    const std::int64_t coins =
        withoutBonus ? base : MathHelper::Truncate((1 + product.PercBonus) * static_cast<double>(base));
    return MathHelper::RoundCoins(static_cast<double>(coins), SIGNIFICANT_DIGITS);
}

/// The price of the catalogue entry that one of the product's two keys names.
std::string PriceText(std::string_view gameProductId, std::string GameProductVo::*key, std::string_view operation)
{
    const GameProductVo* product = ProfileHelper::GetGameProductById(gameProductId);
    // The member pointer picks the ordinary or the sale id, which lets both price methods share
    // this lookup and its error report.
    const PurchaseProductVo* entry =
        product ? PurchaseProcess::ProductFactory().GetPurchaseProductById(product->*key) : nullptr;
    // Covers an unknown product as well as a missing catalogue entry. The report says which of the
    // two it was, and the caller gets an empty string.
    if (!entry)
    {
        AnalyticsWrapper::TrackException(fmt::format("ProfileHelper/{}/ error: {} - {} je null ", operation,
                                                     gameProductId, product ? "purchaseProduct" : "gameProduct"));
        return {};
    }
    // The store's own text is preferred, since it is already localized. Until there is a store
    // product, the base price is shown in dollars with two decimals, so 4.5 reads $4.50.
    return entry->StoreProduct ? entry->StoreProduct->localizedPriceString
                               : fmt::format("${:.2f}", entry->BasePriceDynamic);
}
} // namespace

const GameProductVo* ProfileHelper::GetGameProductById(std::string_view gameProductId)
{
    // The result points to the catalogue's own entry, so callers must not delete it, and it is
    // null for an unknown id.
    return FindBy(AllDefinitions::GetAllGameProducts(), &GameProductVo::GameProductId, gameProductId);
}

const GameProductVo* ProfileHelper::GetGameProductByPurchaseProductId(std::string_view purchaseProductId)
{
    return FindBy(AllDefinitions::GetAllGameProducts(), &GameProductVo::PurchaseProductId, purchaseProductId);
}

std::int64_t ProfileHelper::GetCreditsValueByGameProductId(std::string_view gameProductId,
                                                           bool getOnlyBaseIntervalValue)
{
    const GameProductVo* product = GetGameProductById(gameProductId);
    if (!product)
        return 0;
    // Here the bonus is the whole factor and not an addition to 1: 0.5 of a highest balance of
    // 10000 gives 5000. The level plays no part.
    if (product->CategoryId == Category::CATEGORY_OFFER_BEST_DEAL)
        return MathHelper::Truncate(product->PercBonus * static_cast<double>(Profile().CreditBestDealMaxAchieved));
    if (product->CategoryId == Category::CATEGORY_PIGGY)
        return PiggyBankHelper::GetCreditsInPiggy();
    const CoinTable* table = FindBy(COIN_TABLES, &CoinTable::category, product->CategoryId);
    return table ? CoinsFromTable(*product, *table, getOnlyBaseIntervalValue) : 0;
}

std::string ProfileHelper::GetLocalizedPriceStringByGameProcutId(std::string_view gameProductId)
{
    return PriceText(gameProductId, &GameProductVo::PurchaseProductId, __func__);
}

std::string ProfileHelper::GetLocalizedSalePriceStringByGameProcutId(std::string_view gameProductId)
{
    return PriceText(gameProductId, &GameProductVo::SaleProductId, __func__);
}

double ProfileHelper::GetBasePriceDynamicByGameProductId(std::string_view gameProductId)
{
    const GameProductVo* product = GetGameProductById(gameProductId);
    const PurchaseProductVo* entry =
        product ? PurchaseProcess::ProductFactory().GetPurchaseProductById(product->PurchaseProductId) : nullptr;
    // Zero stands for an unknown product or a missing entry. Unlike the price texts, this is not
    // reported.
    return entry ? entry->BasePriceDynamic : 0;
}
} // namespace glimmerpot
