/*
 * Answers whether an offer may be shown now. Alternatives are tried in order, and the first whose
 * conditions all hold is handed back as a copy. Each condition is a variant that std::visit sends
 * to the IsConditionTrue overload for its kind, which reads the profile, the timers or another
 * helper. StartCoolDown builds its ids with the same functions as the basic test, so the pauses it
 * starts are those a later test finds.
 */
#include "app/specialOffer/OfferConditions.hpp"

#include "External_Assets/Utils/Randomizer.hpp"
#include "External_Assets/Utils/time/TimeManager.hpp"
#include "app/CrossPromo.hpp"
#include "app/model/PiggyBankHelper.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/payments/GameProductIds.hpp"
#include "app/payments/GameProductVo.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace glimmerpot
{
namespace
{
/// The dearest best deals may be offered again in the session in which they were bought.
constexpr std::string_view REPEATABLE_DEALS[] = {
    GameProductIds::OFFER_SPECIAL_DEAL5, GameProductIds::OFFER_SPECIAL_DEAL6, GameProductIds::OFFER_SPECIAL_DEAL7};

std::string OfferTimerId(const std::string& offerId)
{
    return "SpecialOfferSaveTimeID_" + offerId;
}

// Offers whose conditions name the same group share this timer, so showing one of them pauses the
// others too.
std::string GroupTimerId(const ConditionBasic& basic)
{
    return fmt::format("SpecialOfferTimeGroupID_{}", basic._TimeGroupId);
}

std::string GateId(const std::string& offerId, const ConditionBasic& basic)
{
    return offerId + std::to_string(basic._SessionTimeGroupId);
}

bool IsListed(const auto& list, const auto& value)
{
    return std::ranges::find(list, value) != std::end(list);
}

bool Keeps(const FilterConditionCategory& filter, const BoughtGameProductVO& purchase)
{
    // The comparison serves both kinds of filter: an inclusive one keeps what is listed, an
    // exclusive one what is not. An empty list therefore keeps nothing when inclusive and
    // everything when exclusive.
    return IsListed(filter._CategoriesIds, purchase.CategoryId) == filter._Inclusive;
}

bool Keeps(const FilterConditionProduct& filter, const BoughtGameProductVO& purchase)
{
    return IsListed(filter._GameProductIds, purchase.GameProductId) == filter._Inclusive;
}

bool Counts(const ConditionProduct& condition, const BoughtGameProductVO& purchase)
{
    if (condition._OnlySession && purchase.Session != ProfileHelper::GetPlayerSession())
        return false;
    // Without a filter every purchase counts, subject to the session test above.
    return !condition._Filter ||
           std::visit([&](const auto& filter) { return Keeps(filter, purchase); }, *condition._Filter);
}
} // namespace

OfferConditions::OfferConditions(std::string offerId, int showingsThisRun)
    : m_offerId(std::move(offerId)), m_showingsThisRun(showingsThisRun)
{
}

OfferConditions::Alternative OfferConditions::GetFirstAllowConditions(
    const std::vector<Alternative>& alternatives) const
{
    const auto first = std::ranges::find_if(alternatives, [this](const Alternative& each) { return Holds(each); });
    // An empty result means that nothing holds. An alternative without conditions would hold but
    // look the same, and CanCreate would refuse it.
    return first == alternatives.end() ? Alternative{} : *first;
}

/// Kind by kind, whatever the order of the list, and no further than the first that fails: some tests have effects.
bool OfferConditions::Holds(Alternative conditions) const
{
    // The conditions came by value, so sorting leaves the definition's own list as it was.
    std::ranges::stable_sort(conditions, {}, &Condition::index);
    return std::ranges::all_of(conditions, [this](const Condition& condition) {
        return std::visit([&](const auto& kind) { return IsConditionTrue(kind); }, condition);
    });
}

void OfferConditions::StartCoolDown(const std::string& offerId, const ConditionBasic& basic)
{
    if (basic._SessionTimeSaveZone != 0)
        Randomizer::SanceInTimeSetExpired(GateId(offerId, basic));
    // Both timers get the same length: one holds back this offer, the other its whole group.
    if (basic._TimeSaveZone != 0)
        for (const std::string& timerId : {OfferTimerId(offerId), GroupTimerId(basic)})
            TimeManager::Instance()->CreateTimer(timerId, basic._TimeSaveZone);
}

bool OfferConditions::IsConditionTrue(const ConditionBasic& basic) const
{
    // The maximum is exclusive: with 2, the counts 0 and 1 pass and a third showing is refused.
    if (ProfileHelper::GetPlayerSession() < basic._SessionEnabled || m_showingsThisRun >= basic._SessionMaxImpresion)
        return false;
    if (basic._SanceToShow < Random::Value())
        return false;
    TimeManager& timers = *TimeManager::Instance();
    if (timers.IsRunning(GroupTimerId(basic)) || timers.IsRunning(OfferTimerId(m_offerId)))
        return false;
    // Asked last, so that a refusal by session, chance or timer never reaches the gate. A zone of
    // 0 means there is no gate.
    return basic._SessionTimeSaveZone == 0 ||
           Randomizer::SanceInTime(GateId(m_offerId, basic), basic._SessionTimeSaveZone, 1, true);
}

bool OfferConditions::IsConditionTrue(const ConditionProduct& product)
{
    const auto bought = std::ranges::count_if(ProfileHelper::Profile().ProductsOwnedList,
                                              [&](const auto& purchase) { return Counts(product, purchase); });
    // A prerequisite needs at least _Bought matching purchases, a limit needs fewer. For a limit
    // with _Bought at 1, no purchase gives false == false and holds; one purchase gives true ==
    // false and fails.
    return (bought >= product._Bought) == (product._CondtionType == ConditionProduct::ConditionType::PREREQUISITE);
}

bool OfferConditions::IsConditionTrue(const ConditionBestDeal&)
{
    const ProfileHelper::ProductList deals = ProfileHelper::GetActualOfferBestDealProducts();
    if (deals.empty())
        return false;
    // Only the first deal of the list decides; the others are not looked at.
    const std::string& id = deals.front().GameProductId;
    // A limit of 1 within this session, on this product alone: it holds as long as the id has not
    // been bought since the session began.
    const ConditionProduct notBoughtThisSession{1, true, ConditionProduct::ConditionType::LIMIT,
                                                FilterConditionProduct{{true}, {id}}};
    return IsListed(REPEATABLE_DEALS, id) || IsConditionTrue(notBoughtThisSession);
}

bool OfferConditions::IsConditionTrue(const ConditionPiggyFull&)
{
    return PiggyBankHelper::IsPiggyBankFull();
}

bool OfferConditions::IsConditionTrue(const ConditionLuckyWheelPointer& pointer)
{
    const UserProfileVo& profile = ProfileHelper::Profile();
    // Both bounds are inclusive, and an empty pointer list refuses the offer.
    return profile.SpinCollected >= pointer._PrerequisiteSpinCollected &&
           profile.SpinCollected <= pointer._LimitSpinCollected && IsListed(pointer._Pointer, profile.LuckySpinPointer);
}

bool OfferConditions::IsConditionTrue(const ConditionCrossPromo&)
{
    return CrossPromo::Instance().CanShowCrossPromo();
}

bool OfferConditions::IsConditionTrue(const ConditionPlayer& player)
{
    const int level = ProfileHelper::GetPlayerLevel();
    switch (player._Compare)
    {
    case ConditionPlayer::Compare::GREAT: return level > player._Level;
    case ConditionPlayer::Compare::LESS: return level < player._Level;
    case ConditionPlayer::Compare::EQUALS: return level == player._Level;
    case ConditionPlayer::Compare::GREAT_EQ: return level >= player._Level;
    case ConditionPlayer::Compare::LESS_EQ: return level <= player._Level;
    }
    // A comparison that no case names refuses the offer.
    return false;
}
} // namespace glimmerpot
