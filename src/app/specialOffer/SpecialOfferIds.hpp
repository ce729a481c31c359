#pragma once

namespace glimmerpot
{
/// The defined offers. The values are stored in the profile, also inside timer ids.
struct SpecialOfferIds
{
    static constexpr const char* BEST_DEAL = "bestDeal";
    static constexpr const char* SPECIAL_OFFER = "specialOffer";
    static constexpr const char* SPECIAL_OFFER_BIG = "specialOfferBig";
    static constexpr const char* RESPIN_OFFER = "respinOffer";
    static constexpr const char* DEAL_OF_FUN = "dealOfFun";
    static constexpr const char* BALANCE_2 = "balance2";
    static constexpr const char* CHOOSE_3_VIDEO = "CHOOSE_3_VIDEO";
    static constexpr const char* PIGGY_FULL = "piggyFull";
    static constexpr const char* CROSS_PROMO = "CrossPromo";
};
} // namespace glimmerpot
