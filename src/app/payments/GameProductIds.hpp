/*
 * Names what is sold from the economy's side, as opposed to the store catalogue's keys in
 * PurchaseProductIds. The id travels in GameProductVo::GameProductId: CoinGrant looks up the coins
 * by it, and PurchaseQueue copies it into the purchase record and the payment report. The
 * constants are plain character pointers, so compare them through std::string or std::string_view;
 * == between two pointers compares addresses, not text.
 */
#pragma once

namespace glimmerpot
{
/// The things that shops and offers sell. The values are stored in purchase records.
struct GameProductIds
{
    // The eight ids down to OFFER_BALLANCE_2 read exactly like catalogue keys, so text alone does
    // not show which of the two kinds of id a string is.
    static constexpr const char* SHOP_ITEM_1 = "SHOP_ITEM_1";
    static constexpr const char* SHOP_ITEM_2 = "SHOP_ITEM_2";
    static constexpr const char* SHOP_ITEM_3 = "SHOP_ITEM_3";
    static constexpr const char* SHOP_ITEM_4 = "SHOP_ITEM_4";
    static constexpr const char* SHOP_ITEM_5 = "SHOP_ITEM_5";
    static constexpr const char* OFFER_3OPTIONS_BEST = "OFFER_3OPTIONS_BEST";
    static constexpr const char* OFFER_BALLANCE_1 = "OFFER_BALLANCE_1";
    static constexpr const char* OFFER_BALLANCE_2 = "OFFER_BALLANCE_2";
    // The catalogue spells its special offers differently, as in "special_offer1", so this id
    // finds nothing there.
    static constexpr const char* OFFER_SPECIAL_1 = "OFFER_SPECIAL_1";
    static constexpr const char* OFFER_SPECIAL_2 = "OFFER_SPECIAL_2";
    static constexpr const char* OFFER_SPECIAL_3 = "OFFER_SPECIAL_3";
    static constexpr const char* OFFER_SPECIAL_4 = "OFFER_SPECIAL_4";
    static constexpr const char* OFFER_SPECIAL_5 = "OFFER_SPECIAL_5";
    static constexpr const char* OFFER_SPECIAL_6 = "OFFER_SPECIAL_6";
    static constexpr const char* OFFER_SPECIAL_7 = "OFFER_SPECIAL_7";
    static constexpr const char* OFFER_SPECIAL_8 = "OFFER_SPECIAL_8";
    // The catalogue has no keys for the big offers. They share those of the ordinary offers, so a
    // search by catalogue key cannot tell the two apart; the game product id can.
    static constexpr const char* OFFER_SPECIAL_BIG_1 = "OFFER_SPECIAL_BIG_1";
    static constexpr const char* OFFER_SPECIAL_BIG_2 = "OFFER_SPECIAL_BIG_2";
    static constexpr const char* OFFER_SPECIAL_BIG_3 = "OFFER_SPECIAL_BIG_3";
    static constexpr const char* OFFER_SPECIAL_BIG_4 = "OFFER_SPECIAL_BIG_4";
    static constexpr const char* OFFER_SPECIAL_BIG_5 = "OFFER_SPECIAL_BIG_5";
    static constexpr const char* OFFER_SPECIAL_BIG_6 = "OFFER_SPECIAL_BIG_6";
    static constexpr const char* OFFER_SPECIAL_BIG_7 = "OFFER_SPECIAL_BIG_7";
    static constexpr const char* OFFER_SPECIAL_BIG_8 = "OFFER_SPECIAL_BIG_8";
    // Sold as wheel spins, which the catalogue lists under "golden_wheel" keys.
    static constexpr const char* OFFER_DEAL_OF_FUN_1 = "OFFER_DEAL_OF_FUN_1";
    static constexpr const char* OFFER_DEAL_OF_FUN_2 = "OFFER_DEAL_OF_FUN_2";
    static constexpr const char* OFFER_DEAL_OF_FUN_3 = "OFFER_DEAL_OF_FUN_3";
    static constexpr const char* OFFER_DEAL_OF_FUN_4 = "OFFER_DEAL_OF_FUN_4";
    static constexpr const char* OFFER_DEAL_OF_FUN_5 = "OFFER_DEAL_OF_FUN_5";
    static constexpr const char* OFFER_DEAL_OF_FUN_6 = "OFFER_DEAL_OF_FUN_6";
    static constexpr const char* OFFER_DEAL_OF_FUN_7 = "OFFER_DEAL_OF_FUN_7";
    static constexpr const char* OFFER_DEAL_OF_FUN_8 = "OFFER_DEAL_OF_FUN_8";
    static constexpr const char* OFFER_SPECIAL_DEAL1 = "OFFER_SPECIAL_DEAL1";
    static constexpr const char* OFFER_SPECIAL_DEAL2 = "OFFER_SPECIAL_DEAL2";
    static constexpr const char* OFFER_SPECIAL_DEAL3 = "OFFER_SPECIAL_DEAL3";
    static constexpr const char* OFFER_SPECIAL_DEAL4 = "OFFER_SPECIAL_DEAL4";
    static constexpr const char* OFFER_SPECIAL_DEAL5 = "OFFER_SPECIAL_DEAL5";
    static constexpr const char* OFFER_SPECIAL_DEAL6 = "OFFER_SPECIAL_DEAL6";
    static constexpr const char* OFFER_SPECIAL_DEAL7 = "OFFER_SPECIAL_DEAL7";
    // The catalogue's piggy bank keys run from "break_piggy1" to "break_piggy4".
    static constexpr const char* PIGGY_BANK_BREAK1 = "PIGGY_BANK_BREAK1";
    static constexpr const char* PIGGY_BANK_BREAK2 = "PIGGY_BANK_BREAK2";
    static constexpr const char* PIGGY_BANK_BREAK3 = "PIGGY_BANK_BREAK3";
    static constexpr const char* PIGGY_BANK_BREAK4 = "PIGGY_BANK_BREAK4";
    static constexpr const char* LUCKY_WHEEL_RESPIN_1 = "LUCKY_WHEEL_RESPIN_1";
};
} // namespace glimmerpot
