#pragma once

#include "app/specialOffer/SpecialOfferDefinition.hpp"

namespace glimmerpot
{
/// Tests one offer's conditions against the profile and the timers.
class OfferConditions
{
public:
    using Alternative = SpecialOfferDefinition::Alternative;

    OfferConditions(std::string offerId, int showingsThisRun);

    /// The first alternative that holds, or an empty one. Every call draws its chances anew.
    Alternative GetFirstAllowConditions(const std::vector<Alternative>& alternatives) const;

    /// Starts the pauses that this condition goes on to test.
    static void StartCoolDown(const std::string& offerId, const ConditionBasic& basic);

private:
    bool Holds(Alternative conditions) const;
    bool IsConditionTrue(const ConditionBasic& basic) const;
    static bool IsConditionTrue(const ConditionProduct& product);
    static bool IsConditionTrue(const ConditionBestDeal&);
    static bool IsConditionTrue(const ConditionPiggyFull&);
    static bool IsConditionTrue(const ConditionLuckyWheelPointer& pointer);
    static bool IsConditionTrue(const ConditionCrossPromo&);
    static bool IsConditionTrue(const ConditionPlayer& player);

    std::string m_offerId;
    int m_showingsThisRun;
};
} // namespace glimmerpot
