/*
 * Holds the catalogue of everything that can be bought, one row per product, in a single constant
 * list. A row ties the game's own product id to a store key, a category, a price tier and the
 * figures for what the purchase yields. Ids and store keys are not one to one: the special offers
 * and the big special offers share the keys SPECIAL_OFFER_1 to SPECIAL_OFFER_8, so a purchase
 * known only by its key cannot tell the two categories apart. The list takes no part in the forced
 * rebuild that the other tables offer.
 */
#include "app/definitions/AllDefinitions.hpp"

#include "app/payments/GameProductIds.hpp"
#include "app/payments/GameProductVo.hpp"
#include "app/payments/ProductCategoryIds.hpp"
#include "app/payments/PurchaseProductIds.hpp"

namespace glimmerpot
{
const std::vector<GameProductVo>& AllDefinitions::GetAllGameProducts()
{
    using Id = GameProductIds;
    using Key = PurchaseProductIds;
    using Kind = ProductCategoryIds;
    // Id, store key, category, tier, base value, bonus[, first-time bonus, crossed-out price].
    // The order matters: a store key resolves to the first row that uses it.
    static const std::vector<GameProductVo> PRODUCTS{
        {Id::SHOP_ITEM_1, Key::SHOP_ITEM_1, Kind::CATEGORY_SHOP, 1, 1, 0},
        {Id::SHOP_ITEM_2, Key::SHOP_ITEM_2, Kind::CATEGORY_SHOP, 5, 5, 0.6},
        {Id::SHOP_ITEM_3, Key::SHOP_ITEM_3, Kind::CATEGORY_SHOP, 20, 20, 9},
        {Id::SHOP_ITEM_4, Key::SHOP_ITEM_4, Kind::CATEGORY_SHOP, 50, 50, 19},
        {Id::SHOP_ITEM_5, Key::SHOP_ITEM_5, Kind::CATEGORY_SHOP, 100, 100, 9},

        {Id::OFFER_3OPTIONS_BEST, Key::OFFER_3OPTIONS_BEST, Kind::CATEGORY_OFFER_3_OPTION, 30, 30, 15},

        {Id::OFFER_BALLANCE_1, Key::OFFER_BALLANCE_1, Kind::CATEGORY_OFFER_BALLANCE, 3, 3, 1.0 / 15},
        {Id::OFFER_BALLANCE_2, Key::OFFER_BALLANCE_2, Kind::CATEGORY_OFFER_BALLANCE, 15, 15, 17.0 / 3},

        {Id::OFFER_SPECIAL_1, Key::SPECIAL_OFFER_1, Kind::CATEGORY_OFFER_SPECIAL, 1, 1, 0.6, 0, Key::SHOP_ITEM_2},
        {Id::OFFER_SPECIAL_2, Key::SPECIAL_OFFER_2, Kind::CATEGORY_OFFER_SPECIAL, 3, 3, 2.2, 0, Key::SPECIAL_OFFER_4},
        {Id::OFFER_SPECIAL_3, Key::SPECIAL_OFFER_3, Kind::CATEGORY_OFFER_SPECIAL, 5, 5, 3, 0, Key::SPECIAL_OFFER_5},
        {Id::OFFER_SPECIAL_4, Key::SPECIAL_OFFER_4, Kind::CATEGORY_OFFER_SPECIAL, 8, 8, 4, 0, Key::SHOP_ITEM_3},
        {Id::OFFER_SPECIAL_5, Key::SPECIAL_OFFER_5, Kind::CATEGORY_OFFER_SPECIAL, 12, 12, 17.0 / 3, 0,
         Key::SPECIAL_OFFER_8},
        {Id::OFFER_SPECIAL_6, Key::SPECIAL_OFFER_6, Kind::CATEGORY_OFFER_SPECIAL, 15, 15, 7, 0, Key::GOLDEN_WHEEL_8},
        {Id::OFFER_SPECIAL_7, Key::SPECIAL_OFFER_7, Kind::CATEGORY_OFFER_SPECIAL, 20, 20, 9, 0, Key::SHOP_ITEM_4},
        {Id::OFFER_SPECIAL_8, Key::SPECIAL_OFFER_8, Kind::CATEGORY_OFFER_SPECIAL, 30, 30, 37.0 / 3, 0,
         Key::SHOP_ITEM_5},

        {Id::OFFER_SPECIAL_BIG_1, Key::SPECIAL_OFFER_1, Kind::CATEGORY_OFFER_SPECIAL_BIG, 1, 1, 0.6, 0,
         Key::SHOP_ITEM_2},
        {Id::OFFER_SPECIAL_BIG_2, Key::SPECIAL_OFFER_2, Kind::CATEGORY_OFFER_SPECIAL_BIG, 3, 3, 2.2, 0,
         Key::SPECIAL_OFFER_4},
        {Id::OFFER_SPECIAL_BIG_3, Key::SPECIAL_OFFER_3, Kind::CATEGORY_OFFER_SPECIAL_BIG, 5, 5, 3, 0,
         Key::SPECIAL_OFFER_5},
        {Id::OFFER_SPECIAL_BIG_4, Key::SPECIAL_OFFER_4, Kind::CATEGORY_OFFER_SPECIAL_BIG, 8, 8, 4, 0, Key::SHOP_ITEM_3},
        {Id::OFFER_SPECIAL_BIG_5, Key::SPECIAL_OFFER_5, Kind::CATEGORY_OFFER_SPECIAL_BIG, 12, 12, 17.0 / 3, 0,
         Key::SPECIAL_OFFER_8},
        {Id::OFFER_SPECIAL_BIG_6, Key::SPECIAL_OFFER_6, Kind::CATEGORY_OFFER_SPECIAL_BIG, 15, 15, 7, 0,
         Key::GOLDEN_WHEEL_8},
        {Id::OFFER_SPECIAL_BIG_7, Key::SPECIAL_OFFER_7, Kind::CATEGORY_OFFER_SPECIAL_BIG, 20, 20, 9, 0,
         Key::SHOP_ITEM_4},
        {Id::OFFER_SPECIAL_BIG_8, Key::SPECIAL_OFFER_8, Kind::CATEGORY_OFFER_SPECIAL_BIG, 30, 30, 37.0 / 3, 0,
         Key::SHOP_ITEM_5},

        {Id::OFFER_DEAL_OF_FUN_1, Key::GOLDEN_WHEEL_1, Kind::CATEGORY_OFFER_DEAL_OF_FUN, 3, 3, 2.2},
        {Id::OFFER_DEAL_OF_FUN_2, Key::GOLDEN_WHEEL_2, Kind::CATEGORY_OFFER_DEAL_OF_FUN, 5, 5, 3},
        {Id::OFFER_DEAL_OF_FUN_3, Key::GOLDEN_WHEEL_3, Kind::CATEGORY_OFFER_DEAL_OF_FUN, 8, 8, 4},
        {Id::OFFER_DEAL_OF_FUN_4, Key::GOLDEN_WHEEL_4, Kind::CATEGORY_OFFER_DEAL_OF_FUN, 12, 12, 17.0 / 3},
        {Id::OFFER_DEAL_OF_FUN_5, Key::GOLDEN_WHEEL_5, Kind::CATEGORY_OFFER_DEAL_OF_FUN, 15, 15, 7},
        {Id::OFFER_DEAL_OF_FUN_6, Key::GOLDEN_WHEEL_6, Kind::CATEGORY_OFFER_DEAL_OF_FUN, 20, 20, 9},
        {Id::OFFER_DEAL_OF_FUN_7, Key::GOLDEN_WHEEL_7, Kind::CATEGORY_OFFER_DEAL_OF_FUN, 30, 30, 37.0 / 3},
        {Id::OFFER_DEAL_OF_FUN_8, Key::GOLDEN_WHEEL_8, Kind::CATEGORY_OFFER_DEAL_OF_FUN, 40, 40, 14},

        {Id::OFFER_SPECIAL_DEAL1, Key::OFFER_SPECIAL_DEAL1, Kind::CATEGORY_OFFER_BEST_DEAL, 5, 1, 1},
        {Id::OFFER_SPECIAL_DEAL2, Key::OFFER_SPECIAL_DEAL2, Kind::CATEGORY_OFFER_BEST_DEAL, 10, 1, 1},
        {Id::OFFER_SPECIAL_DEAL3, Key::OFFER_SPECIAL_DEAL3, Kind::CATEGORY_OFFER_BEST_DEAL, 15, 1, 1},
        {Id::OFFER_SPECIAL_DEAL4, Key::OFFER_SPECIAL_DEAL4, Kind::CATEGORY_OFFER_BEST_DEAL, 20, 1, 1},
        {Id::OFFER_SPECIAL_DEAL5, Key::OFFER_SPECIAL_DEAL5, Kind::CATEGORY_OFFER_BEST_DEAL, 25, 1, 1},
        {Id::OFFER_SPECIAL_DEAL6, Key::OFFER_SPECIAL_DEAL6, Kind::CATEGORY_OFFER_BEST_DEAL, 50, 1, 1},
        {Id::OFFER_SPECIAL_DEAL7, Key::OFFER_SPECIAL_DEAL7, Kind::CATEGORY_OFFER_BEST_DEAL, 100, 1, 1.1},

        {Id::PIGGY_BANK_BREAK1, Key::BREAK_PIGGY_1, Kind::CATEGORY_PIGGY, 3, 1, 0},
        {Id::PIGGY_BANK_BREAK2, Key::BREAK_PIGGY_2, Kind::CATEGORY_PIGGY, 6, 1, 0},
        {Id::PIGGY_BANK_BREAK3, Key::BREAK_PIGGY_3, Kind::CATEGORY_PIGGY, 12, 1, 0},
        {Id::PIGGY_BANK_BREAK4, Key::BREAK_PIGGY_4, Kind::CATEGORY_PIGGY, 24, 1, 0},

        {Id::LUCKY_WHEEL_RESPIN_1, Key::RESPIN_WHEEL, Kind::CATEGORY_RESPIN, 1, 1, 0},
    };
    // The list is built once, on the first call, and is never changed afterwards, so references to
    // its rows stay good while the program runs. In the best-deal and piggy rows the base value is
    // 1 whatever the tier, whereas in the shop and the other offers it equals the tier; a new row
    // should follow the pattern of its category.
    return PRODUCTS;
}
} // namespace glimmerpot
