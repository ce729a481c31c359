#pragma once

namespace glimmerpot
{
/// The sources of a balance change. SLOT_SPIN feeds the piggy bank; SHOP_CREDITS refreshes the bet buttons.
struct CurrencyDispatcher
{
    static constexpr const char* DEFAULT = "DEFAULT";
    static constexpr const char* SLOT_SPIN = "SLOT_SPIN";
    static constexpr const char* SHOP_CREDITS = "SHOP_CREDITS";
    static constexpr const char* CROSS_PROMO = "CROSS_PROMO";
    static constexpr const char* OFFER_CHOOS3_VIDEO = "OFFER_CHOOS3_VIDEO";
    static constexpr const char* UPDATE_VERSION = "UPDATE_VERSION";
    static constexpr const char* AB_TEST_START = "AB_TEST_START";
    static constexpr const char* BUY_BUILDING = "BUY_BUILDING";
    static constexpr const char* UPGRADE_BUILDING = "UPGRADE_BUILDING";
    static constexpr const char* SELL_CITY = "SELL_CITY";
    static constexpr const char* SPECIAL_OFFER_MANAGER = "SPECIAL_OFFER_MANAGER";
    static constexpr const char* CITY = "CITY";
};
} // namespace glimmerpot
