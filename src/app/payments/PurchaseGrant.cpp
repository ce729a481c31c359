/*
 * Chooses the grant object for a purchase by its product's category and gives the default rule for
 * holding a hand-over back. PurchaseQueue calls For when a purchase arrives, then asks MustWait
 * before it calls Hand.
 */
#include "app/payments/PurchaseGrant.hpp"

#include "External_Assets/Utils/extensions/ListExtensions.hpp"
#include "app/payments/CoinGrant.hpp"
#include "app/payments/ProductCategoryIds.hpp"
#include "app/screens/PrizePopups.hpp"
#include "app/screens/luckyWheel/WheelGrant.hpp"
#include "app/screens/piggyBank/PiggyGrant.hpp"
#include "app/specialOffer/BestDealGrant.hpp"
#include "app/specialOffer/SpecialOfferGrant.hpp"

#include <array>

namespace glimmerpot
{
namespace
{
using Category = ProductCategoryIds;

// Gives every grant class a creator of the same signature, so that the table can hold plain
// function pointers. The class must be constructible from a product.
template <class Grant>
std::unique_ptr<PurchaseGrant> Make(const GameProductVo& product)
{
    return std::make_unique<Grant>(product);
}

struct CategoryGrant
{
    // A string_view, so that the lookup compares characters and not pointers.
    std::string_view category;
    std::unique_ptr<PurchaseGrant> (*make)(const GameProductVo&);
};

/// A category without a row is paid in coins.
constexpr std::array GRANTS{
    CategoryGrant{Category::CATEGORY_SHOP, Make<CoinGrant>},
    CategoryGrant{Category::CATEGORY_RESPIN, Make<WheelGrant>},
    CategoryGrant{Category::CATEGORY_OFFER_DEAL_OF_FUN, Make<WheelGrant>},
    CategoryGrant{Category::CATEGORY_OFFER_SPECIAL, Make<SpecialOfferGrant>},
    CategoryGrant{Category::CATEGORY_OFFER_SPECIAL_BIG, Make<SpecialOfferGrant>},
    CategoryGrant{Category::CATEGORY_OFFER_BEST_DEAL, Make<BestDealGrant>},
    CategoryGrant{Category::CATEGORY_PIGGY, Make<PiggyGrant>},
};
} // namespace

std::unique_ptr<PurchaseGrant> PurchaseGrant::For(const GameProductVo& product)
{
    const CategoryGrant* row = FindBy(GRANTS, &CategoryGrant::category, product.CategoryId);
    // CATEGORY_OFFER_BALLANCE, for example, finds no row and gets a CoinGrant.
    return row ? row->make(product) : Make<CoinGrant>(product);
}

// While this is true for the head of the queue, the purchases behind it wait too.
bool PurchaseGrant::MustWait() const
{
    return PrizePopups::IsPrizeAtStake();
}
} // namespace glimmerpot
