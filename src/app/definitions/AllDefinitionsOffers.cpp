/*
 * Builds the list of special offers: for each an id, the alternative sets of conditions under
 * which it may appear, the popup to open and, for some, a duration. Small helpers make single
 * conditions, the two Moments functions group them into alternatives, and Offers puts the rows
 * together. GetSpecialOfferDefinitions keeps the result in a static list through KeptTable.
 * Nothing is evaluated here; the rows are data only.
 */
#include "app/definitions/AllDefinitions.hpp"

#include "app/definitions/KeptTable.hpp"

#include "app/specialOffer/SpecialOfferDefinition.hpp"
#include "app/specialOffer/SpecialOfferIds.hpp"

namespace glimmerpot
{
namespace
{
using Id = SpecialOfferIds;
using Alternative = SpecialOfferDefinition::Alternative;
using Alternatives = std::vector<Alternative>;
using Pointer = ConditionLuckyWheelPointer;

// Times are in seconds, so 3 * HOUR is 10,800 and 30 * MINUTE is 1800.
constexpr float MINUTE = 60;
constexpr float HOUR = 60 * MINUTE;
constexpr float SPECIAL_OFFERS_GROUP = 1;
constexpr float PIGGY_GROUP = 3;

ConditionBasic SpecialOfferPause(float seconds, float chance = 1)
{
    // Both special offers get the same group id through this helper, while the piggy pause has
    // another. Designated initializers must follow the order in which the fields are declared;
    // fields not named keep their defaults.
    return {._TimeSaveZone = seconds, ._TimeGroupId = SPECIAL_OFFERS_GROUP, ._SanceToShow = chance};
}

ConditionProduct NeverBought()
{
    // Uses the same count of 1 as BoughtThisSession; the two differ in the condition type and in
    // whether only the session counts.
    return {._Bought = 1, ._OnlySession = false, ._CondtionType = ConditionProduct::ConditionType::LIMIT};
}

ConditionProduct BoughtThisSession()
{
    return {._Bought = 1, ._OnlySession = true, ._CondtionType = ConditionProduct::ConditionType::PREREQUISITE};
}

Alternatives When(Alternative conditions)
{
    return {std::move(conditions)};
}

Alternatives Always()
{
    // One alternative with a ConditionBasic left at its defaults, not an empty list.
    return When({ConditionBasic{}});
}

Alternatives SpecialOfferMoments()
{
    // The last alternative carries no purchase condition, and its pause is 12 hours in place of 3.
    return {
        {SpecialOfferPause(3 * HOUR), Pointer{{4}, 0, 0}, NeverBought()},
        {SpecialOfferPause(3 * HOUR), Pointer{{1, 3}, 1, 2}, NeverBought()},
        {SpecialOfferPause(12 * HOUR), Pointer{{2, 3}, 1}},
    };
}

Alternatives BigSpecialOfferMoments()
{
    // The 12-hour alternatives have a chance of 0.5; the first keeps the helper's default of 1.
    return {
        {SpecialOfferPause(3 * HOUR), Pointer{{2}, 1, 2}, NeverBought()},
        {SpecialOfferPause(12 * HOUR, 0.5f), BoughtThisSession(), Pointer{{2, 3}, 1, 2}},
        {SpecialOfferPause(12 * HOUR, 0.5f), Pointer{{2, 3}, 3}},
    };
}

std::vector<SpecialOfferDefinition> Offers()
{
    constexpr ConditionBasic EVERY_OTHER_TIME{._SessionEnabled = 2, ._SanceToShow = 0.5f};
    constexpr ConditionBasic PIGGY_PAUSE{._TimeSaveZone = 10 * MINUTE, ._TimeGroupId = PIGGY_GROUP};
    constexpr ConditionBasic TWICE_A_RUN{._SessionMaxImpresion = 2};
    // The values are positional: CROSS_PROMO has to write the 0 in order to reach the flag after
    // it.
    return {
        {Id::BEST_DEAL, When({ConditionBestDeal{3}, ConditionBasic{}}), "SpecialOffer/BestDealPopup"},
        {Id::SPECIAL_OFFER, SpecialOfferMoments(), "SpecialOffer/SpecialOfferPopup", 30 * MINUTE},
        {Id::SPECIAL_OFFER_BIG, BigSpecialOfferMoments(), "SpecialOffer/SpecialOfferBigPopup", 30 * MINUTE},
        {Id::RESPIN_OFFER, Always(), "LuckyWheelPopup"},
        {Id::DEAL_OF_FUN, Always(), "DealOfFunPopUp"},
        {Id::BALANCE_2, When({EVERY_OTHER_TIME}), "SpecialOffer/Balance2Popup"},
        {Id::CHOOSE_3_VIDEO, Always(), "SpecialOffer/Choose3VideoPopup"},
        {Id::PIGGY_FULL, When({ConditionPiggyFull{}, PIGGY_PAUSE}), "PiggyBankFullPopup"},
        {Id::CROSS_PROMO, When({TWICE_A_RUN, ConditionCrossPromo{}}), "CrossPromoPopUp", 0, true},
    };
}
} // namespace

const std::vector<SpecialOfferDefinition>& AllDefinitions::GetSpecialOfferDefinitions(bool forceRegen)
{
    static std::vector<SpecialOfferDefinition> offers;
    return KeptTable(offers, forceRegen, Offers);
}
} // namespace glimmerpot
