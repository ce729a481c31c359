/*
 * Builds the store catalogue from a constant table and finds entries by key. The constructor turns
 * each row into a PurchaseProductVo with an id for both stores, and leaves StoreProduct empty.
 * Code that needs the live price must therefore allow for its absence, as PurchaseQueue does when
 * it reports a payment.
 */
#include "app/payments/PurchaseProductFactory.hpp"

#include "External_Assets/Utils/extensions/ListExtensions.hpp"
#include "app/payments/PurchaseProductIds.hpp"

namespace glimmerpot
{
namespace
{
using Key = PurchaseProductIds;

// One row of the table; the product's id in the second store is derived and not listed.
struct Listing
{
    const char* key;
    // Written out because it does not follow from the key: OFFER_BALLANCE_1 has "offer_ballance1",
    // without the last underscore.
    const char* firstStoreId;
    // For example, 0.99f widens to about 0.99000001, which does not equal the double 0.99.
    float price; ///< Single precision on purpose: purchase records and reports carry the widened value.
    const char* title;
};

// Appended to the first store's id: "shop_item_1" becomes "shop_item_1_qx1".
constexpr const char* SECOND_STORE_SUFFIX = "_qx1";

// The numbers count within a family and are not price tiers across families: special_offer1 costs
// 0.99, but golden_wheel1 costs 2.99. Rows keep their order in ProductList.
constexpr Listing LISTINGS[] = {
    {Key::SHOP_ITEM_1, "shop_item_1", 0.99f, "Handful of Coins"},
    {Key::SHOP_ITEM_2, "shop_item_2", 4.99f, "Stack of Coins"},
    {Key::SHOP_ITEM_3, "shop_item_3", 19.99f, "Bag of Coins"},
    {Key::SHOP_ITEM_4, "shop_item_4", 49.99f, "Chest of Coins"},
    {Key::SHOP_ITEM_5, "shop_item_5", 99.99f, "Vault of Coins"},
    {Key::OFFER_3OPTIONS_BEST, "offer_3options_best", 29.99f, "Pick-a-Deal Coins"},
    {Key::OFFER_BALLANCE_1, "offer_ballance1", 2.99f, "Balance Boost"},
    {Key::OFFER_BALLANCE_2, "offer_ballance2", 14.99f, "Big Balance Boost"},
    {Key::GOLDEN_WHEEL_1, "golden_wheel1", 2.99f, "Deal of Fun Wheel Spin"},
    {Key::GOLDEN_WHEEL_2, "golden_wheel2", 4.99f, "Deal of Fun Wheel Spin"},
    {Key::GOLDEN_WHEEL_3, "golden_wheel3", 7.99f, "Deal of Fun Wheel Spin"},
    {Key::GOLDEN_WHEEL_4, "golden_wheel4", 11.99f, "Deal of Fun Wheel Spin"},
    {Key::GOLDEN_WHEEL_5, "golden_wheel5", 14.99f, "Deal of Fun Wheel Spin"},
    {Key::GOLDEN_WHEEL_6, "golden_wheel6", 19.99f, "Deal of Fun Wheel Spin"},
    {Key::GOLDEN_WHEEL_7, "golden_wheel7", 29.99f, "Deal of Fun Wheel Spin"},
    {Key::GOLDEN_WHEEL_8, "golden_wheel8", 39.99f, "Deal of Fun Wheel Spin"},
    {Key::SPECIAL_OFFER_1, "special_offer1", 0.99f, "Special Offer Coins"},
    {Key::SPECIAL_OFFER_2, "special_offer2", 2.99f, "Special Offer Coins"},
    {Key::SPECIAL_OFFER_3, "special_offer3", 4.99f, "Special Offer Coins"},
    {Key::SPECIAL_OFFER_4, "special_offer4", 7.99f, "Special Offer Coins"},
    {Key::SPECIAL_OFFER_5, "special_offer5", 11.99f, "Special Offer Coins"},
    {Key::SPECIAL_OFFER_6, "special_offer6", 14.99f, "Special Offer Coins"},
    {Key::SPECIAL_OFFER_7, "special_offer7", 19.99f, "Special Offer Coins"},
    {Key::SPECIAL_OFFER_8, "special_offer8", 29.99f, "Special Offer Coins"},
    {Key::BREAK_PIGGY_1, "break_piggy1", 2.99f, "Piggy Bank Coins"},
    {Key::BREAK_PIGGY_2, "break_piggy2", 5.99f, "Piggy Bank Coins"},
    {Key::BREAK_PIGGY_3, "break_piggy3", 11.99f, "Piggy Bank Coins"},
    {Key::BREAK_PIGGY_4, "break_piggy4", 23.99f, "Piggy Bank Coins"},
    {Key::RESPIN_WHEEL, "respin_wheel", 0.99f, "Lucky Wheel Re-spin"},
    {Key::OFFER_SPECIAL_DEAL1, "offer_special_deal1", 4.99f, "Best Deal Coins"},
    {Key::OFFER_SPECIAL_DEAL2, "offer_special_deal2", 9.99f, "Best Deal Coins"},
    {Key::OFFER_SPECIAL_DEAL3, "offer_special_deal3", 14.99f, "Best Deal Coins"},
    {Key::OFFER_SPECIAL_DEAL4, "offer_special_deal4", 19.99f, "Best Deal Coins"},
    {Key::OFFER_SPECIAL_DEAL5, "offer_special_deal5", 24.99f, "Best Deal Coins"},
    {Key::OFFER_SPECIAL_DEAL6, "offer_special_deal6", 49.99f, "Best Deal Coins"},
    {Key::OFFER_SPECIAL_DEAL7, "offer_special_deal7", 99.99f, "Best Deal Coins"},
};
} // namespace

PurchaseProductFactory::PurchaseProductFactory()
{
    for (const Listing& listing : LISTINGS)
    {
        // A std::string, because the suffix below could not be added to a plain character pointer.
        const std::string id = listing.firstStoreId;
        // The reference is good only until the list next grows, so it is not kept beyond this
        // pass.
        PurchaseProductVo& product = ProductList.emplace_back();
        product.ProductId = listing.key;
        product.BasePriceDynamic = listing.price;
        product.Title = listing.title;
        product.StoreIds[StoreNames::FIRST] = id;
        product.StoreIds[StoreNames::SECOND] = id + SECOND_STORE_SUFFIX;
    }
}

PurchaseProductVo* PurchaseProductFactory::GetPurchaseProductById(std::string_view productId)
{
    // The pointer leads into ProductList itself, so changes made through it alter the catalogue,
    // and adding entries to the list can invalidate it.
    return FindBy(ProductList, &PurchaseProductVo::ProductId, productId);
}
} // namespace glimmerpot
