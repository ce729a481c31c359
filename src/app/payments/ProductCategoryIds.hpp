/*
 * Holds the texts by which PurchaseGrant::For picks the grant class for a product's CategoryId.
 */
#pragma once

namespace glimmerpot
{
/// The families of game products. The values are stored in purchase records.
struct ProductCategoryIds
{
    static constexpr const char* CATEGORY_RESPIN = "CATEGORY_RESPIN";
    static constexpr const char* CATEGORY_SHOP = "CATEGORY_SHOP";
    // PurchaseGrant's table has no row for this category or for CATEGORY_OFFER_BALLANCE, so both
    // are paid through the CoinGrant fallback. A new category behaves the same until it gets a
    // row.
    static constexpr const char* CATEGORY_OFFER_3_OPTION = "CATEGORY_OFFER_3_OPTION";
    static constexpr const char* CATEGORY_OFFER_BALLANCE = "CATEGORY_OFFER_BALLANCE";
    static constexpr const char* CATEGORY_OFFER_SPECIAL = "CATEGORY_OFFER_SPECIAL";
    static constexpr const char* CATEGORY_OFFER_SPECIAL_BIG = "CATEGORY_OFFER_SPECIAL_BIG";
    static constexpr const char* CATEGORY_OFFER_DEAL_OF_FUN = "CATEGORY_OFFER_DEAL_OF_FUN";
    static constexpr const char* CATEGORY_OFFER_BEST_DEAL = "CATEGORY_OFFER_BEST_DEAL";
    static constexpr const char* CATEGORY_PIGGY = "CATEGORY_PIGGY";
};
} // namespace glimmerpot
