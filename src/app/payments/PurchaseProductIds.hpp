/*
 * Holds the keys under which PurchaseProductFactory lists its entries and which products carry in
 * GameProductVo::PurchaseProductId. They are neither game product ids nor store ids, though some
 * read like one or the other. Lookups need the exact text, and the spelling varies by family, so
 * use the constants and do not build a key from a name.
 */
#pragma once

namespace glimmerpot
{
/// The keys of the store catalogue.
struct PurchaseProductIds
{
    // Upper case down to OFFER_BALLANCE_2, the same text as the game product ids; the first
    // store's ids for these are in lower case.
    static constexpr const char* SHOP_ITEM_1 = "SHOP_ITEM_1";
    static constexpr const char* SHOP_ITEM_2 = "SHOP_ITEM_2";
    static constexpr const char* SHOP_ITEM_3 = "SHOP_ITEM_3";
    static constexpr const char* SHOP_ITEM_4 = "SHOP_ITEM_4";
    static constexpr const char* SHOP_ITEM_5 = "SHOP_ITEM_5";
    static constexpr const char* OFFER_3OPTIONS_BEST = "OFFER_3OPTIONS_BEST";
    static constexpr const char* OFFER_BALLANCE_1 = "OFFER_BALLANCE_1";
    static constexpr const char* OFFER_BALLANCE_2 = "OFFER_BALLANCE_2";
    // From here to RESPIN_WHEEL the value is lower case and equals the first store's id. A lookup
    // of "GOLDEN_WHEEL_1", the constant's name, would find nothing.
    static constexpr const char* GOLDEN_WHEEL_1 = "golden_wheel1";
    static constexpr const char* GOLDEN_WHEEL_2 = "golden_wheel2";
    static constexpr const char* GOLDEN_WHEEL_3 = "golden_wheel3";
    static constexpr const char* GOLDEN_WHEEL_4 = "golden_wheel4";
    static constexpr const char* GOLDEN_WHEEL_5 = "golden_wheel5";
    static constexpr const char* GOLDEN_WHEEL_6 = "golden_wheel6";
    static constexpr const char* GOLDEN_WHEEL_7 = "golden_wheel7";
    static constexpr const char* GOLDEN_WHEEL_8 = "golden_wheel8";
    // One key serves both an ordinary and a big special offer.
    static constexpr const char* SPECIAL_OFFER_1 = "special_offer1";
    static constexpr const char* SPECIAL_OFFER_2 = "special_offer2";
    static constexpr const char* SPECIAL_OFFER_3 = "special_offer3";
    static constexpr const char* SPECIAL_OFFER_4 = "special_offer4";
    static constexpr const char* SPECIAL_OFFER_5 = "special_offer5";
    static constexpr const char* SPECIAL_OFFER_6 = "special_offer6";
    static constexpr const char* SPECIAL_OFFER_7 = "special_offer7";
    static constexpr const char* SPECIAL_OFFER_8 = "special_offer8";
    static constexpr const char* BREAK_PIGGY_1 = "break_piggy1";
    static constexpr const char* BREAK_PIGGY_2 = "break_piggy2";
    static constexpr const char* BREAK_PIGGY_3 = "break_piggy3";
    static constexpr const char* BREAK_PIGGY_4 = "break_piggy4";
    static constexpr const char* RESPIN_WHEEL = "respin_wheel";
    // Upper case again and equal to the game product ids, while the first store's id is
    // "offer_special_deal1".
    static constexpr const char* OFFER_SPECIAL_DEAL1 = "OFFER_SPECIAL_DEAL1";
    static constexpr const char* OFFER_SPECIAL_DEAL2 = "OFFER_SPECIAL_DEAL2";
    static constexpr const char* OFFER_SPECIAL_DEAL3 = "OFFER_SPECIAL_DEAL3";
    static constexpr const char* OFFER_SPECIAL_DEAL4 = "OFFER_SPECIAL_DEAL4";
    static constexpr const char* OFFER_SPECIAL_DEAL5 = "OFFER_SPECIAL_DEAL5";
    static constexpr const char* OFFER_SPECIAL_DEAL6 = "OFFER_SPECIAL_DEAL6";
    static constexpr const char* OFFER_SPECIAL_DEAL7 = "OFFER_SPECIAL_DEAL7";
};
} // namespace glimmerpot
