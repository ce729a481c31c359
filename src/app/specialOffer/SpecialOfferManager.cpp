/*
 * Takes offers from a trigger's list to their popups and on to the next.
 * CreateShowFirstOfferIfPossible queues the ids, ShowNextInQueue shows the first that can be shown
 * and keeps those after it, and ClosePopUp takes up the queue again when that popup closes.
 * Showings are counted both in the profile's records and in m_sessionInfos, which is held only in
 * memory. Whether a time-limited offer is running is read from its lifetime timer, not from a
 * flag.
 */
#include "app/specialOffer/SpecialOfferManager.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/extensions/ListExtensions.hpp"
#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "External_Assets/Utils/time/TimeManager.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/payments/GameProductVo.hpp"
#include "app/payments/ProductCategoryIds.hpp"
#include "app/payments/PurchaseScriptV2.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/specialOffer/OfferConditions.hpp"
#include "app/specialOffer/SpecialOfferIds.hpp"
#include "platform/scene/PerRun.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
/// Lets a closing popup get out of the way of whatever follows it.
constexpr float AFTER_CLOSE_SECONDS = 0.1f;

// BuySpecialOfferComplete finds the offer to end through this table, so an offer whose category is
// absent here is not ended by a purchase.
constexpr std::pair<std::string_view, const char*> OFFERS_BY_CATEGORY[] = {
    {ProductCategoryIds::CATEGORY_OFFER_SPECIAL, SpecialOfferIds::SPECIAL_OFFER},
    {ProductCategoryIds::CATEGORY_OFFER_SPECIAL_BIG, SpecialOfferIds::SPECIAL_OFFER_BIG},
    {ProductCategoryIds::CATEGORY_OFFER_3_OPTION, SpecialOfferIds::CHOOSE_3_VIDEO},
    {ProductCategoryIds::CATEGORY_OFFER_BALLANCE, SpecialOfferIds::BALANCE_2},
    {ProductCategoryIds::CATEGORY_OFFER_DEAL_OF_FUN, SpecialOfferIds::DEAL_OF_FUN},
    {ProductCategoryIds::CATEGORY_OFFER_BEST_DEAL, SpecialOfferIds::BEST_DEAL},
};

// The prefix differs from those of the cool-down timers, which is why ending an offer leaves its
// pauses running.
std::string LifetimeTimerId(const std::string& offerId)
{
    return "SpecialOfferTimerID_" + offerId;
}

const SpecialOfferDefinition* FindDefinition(const std::string& offerId)
{
    return FindBy(AllDefinitions::GetSpecialOfferDefinitions(), &SpecialOfferDefinition::_SpecialOfferId, offerId);
}

/// Added on demand, since a sign-in may bring a profile that lacks it.
SpecialOfferVO& RecordOf(const std::string& offerId)
{
    std::vector<SpecialOfferVO>& records = ProfileHelper::Profile().SpecialOffers;
    SpecialOfferVO* record = FindBy(records, &SpecialOfferVO::_SpecialOfferId, offerId);
    // Adding a record may move the others in memory, so do not hold a reference from an earlier
    // call across one that may add.
    return record ? *record : records.emplace_back(SpecialOfferVO{offerId});
}
} // namespace

SpecialOfferManager& SpecialOfferManager::Instance()
{
    return PerRun<SpecialOfferManager>();
}

SpecialOfferManager::SpecialOfferManager()
{
    // Gives every defined offer its record up front, so that a single save covers them all.
    for (const SpecialOfferDefinition& definition : AllDefinitions::GetSpecialOfferDefinitions())
        RecordOf(definition._SpecialOfferId);
    ProfileHelper::Profile().Save();
    ScreenHolder::Instance().SIGNAL_CLOSE_POPUP.AddListener(
        this, [this](const std::string& screenId, bool all) { ClosePopUp(screenId, all); });
}

template <class Kind>
std::vector<Kind> SpecialOfferManager::AllowingConditions(const SpecialOfferDefinition& definition)
{
    const std::string& id = definition._SpecialOfferId;
    // An offer not seen before gets a fresh entry here, with zero showings.
    const OfferConditions conditions(id, m_sessionInfos[id]._SessionImpresion);
    return GetConditions<Kind>(conditions.GetFirstAllowConditions(definition._Condition));
}

bool SpecialOfferManager::CreateShowFirstOfferIfPossible(float delay, OfferIds ids)
{
    m_LastDelay = delay;
    m_OffersInQueue = std::move(ids);
    const bool shown = ShowNextInQueue(delay);
    // Pruned only after the first pass, so every id gets its chance at the trigger itself, and
    // _ContinueAction matters just for what follows a popup. If CROSS_PROMO is shown from the
    // shop's list, SPECIAL_OFFER_BIG and SPECIAL_OFFER stay queued only if their definitions set
    // it. Ids without a definition stay.
    std::erase_if(m_OffersInQueue, [](const std::string& id) {
        const SpecialOfferDefinition* definition = FindDefinition(id);
        return definition && !definition->_ContinueAction;
    });
    return shown;
}

bool SpecialOfferManager::ShowNextInQueue(float delay)
{
    m_LastSpecialOffer.reset();
    // Taking the list out leaves the queue empty when nothing can be shown.
    const OfferIds ids = std::exchange(m_OffersInQueue, {});
    const auto shown = std::ranges::find_if(ids, [&](const auto& id) { return CreateOfferIfPossible(delay, id); });
    if (shown == ids.end())
        return false;
    m_LastSpecialOffer = *shown;
    // Ids before the one shown were refused and are not tried again; those after it wait for its
    // popup to close.
    m_OffersInQueue.assign(shown + 1, ids.end());
    return true;
}

void SpecialOfferManager::CancelAllContinueActions()
{
    m_OffersInQueue.clear();
    // With no last offer, ClosePopUp finds no match, and the chain ends with the popup now open.
    m_LastSpecialOffer.reset();
    m_LastDelay = 0;
}

bool SpecialOfferManager::CreateOfferIfPossible(float showDelay, const std::string& specialOfferId)
{
    const SpecialOfferDefinition* definition = FindDefinition(specialOfferId);
    if (!definition)
        return TryPseudoOffer(showDelay, specialOfferId);
    // This must come before CanCreate, which refuses a running offer.
    if (IsRunning(specialOfferId))
        ShowScreen(definition->_ScreenId, showDelay);
    else if (CanCreate(specialOfferId))
        CreateOffer(specialOfferId, showDelay);
    else
        return false;
    return true;
}

bool SpecialOfferManager::CanCreate(const std::string& specialOfferId)
{
    const SpecialOfferDefinition* definition = FindDefinition(specialOfferId);
    if (!definition || IsRunning(specialOfferId))
        return false;
    const OfferConditions conditions(specialOfferId, m_sessionInfos[specialOfferId]._SessionImpresion);
    return !conditions.GetFirstAllowConditions(definition->_Condition).empty();
}

void SpecialOfferManager::CreateOffer(const std::string& specialOfferId, float showDelay)
{
    const SpecialOfferDefinition* definition = FindDefinition(specialOfferId);
    if (!definition)
        return;
    MathHelper::CountUp(RecordOf(specialOfferId)._Impresions);
    ++m_sessionInfos[specialOfferId]._SessionImpresion;
    // The chance is drawn anew here, so an offer that is shown by chance may go without a cool-down.
    for (const ConditionBasic& basic : AllowingConditions<ConditionBasic>(*definition))
        OfferConditions::StartCoolDown(specialOfferId, basic);
    // An offer without a duration gets no lifetime timer, so it never counts as running and has to
    // pass its conditions at each showing through CreateOfferIfPossible.
    if (definition->_TimeDuration != 0)
    {
        TimeManager::Instance()->CreateTimer(LifetimeTimerId(specialOfferId), definition->_TimeDuration);
        // ClosePopUp uses this to tell a newly created offer from a running one that was merely
        // shown again.
        m_lastTimeOfferCreated = specialOfferId;
        SIGNAL_NEW_TIME_OFFER.Dispatch();
    }
    ProfileHelper::Profile().Save();
    ShowScreen(definition->_ScreenId, showDelay);
}

void SpecialOfferManager::ShowScreen(const std::string& screenId, float showDelay)
{
    // The id is captured by value, since the callback may run after the caller's string is gone.
    const auto show = [screenId] { ScreenHolder::Instance().ShowScreen(screenId); };
    // Without a delay the screen is asked for within this call, before the trigger returns.
    if (showDelay == 0)
        show();
    else
        CallBackManager::AddCallBack(showDelay, this, show);
}

void SpecialOfferManager::ClosePopUp(const std::string& screenId, bool actionCloseAll)
{
    // Popups are matched by screen, so if two definitions shared one, the first would be taken as
    // closed.
    const SpecialOfferDefinition* closed =
        FindBy(AllDefinitions::GetSpecialOfferDefinitions(), &SpecialOfferDefinition::_ScreenId, screenId);
    if (!closed)
        return;
    // The exchange empties the id, so the signal goes out once for each creation; closing the
    // popup of an offer that was reopened while running sends nothing.
    if (closed->_TimeDuration != 0 && std::exchange(m_lastTimeOfferCreated, std::nullopt))
        CallBackManager::AddCallBack(AFTER_CLOSE_SECONDS, this,
                                     [this] { SIGNAL_NEW_TIME_OFFER_AFTER_CLOSE_POPUP.Dispatch(); });
    // Cleared before the queue goes on, so the next offer is tested against the counts and balance
    // as reset.
    ClearDealOfFun(*closed);
    // Closing all popups stops the chain. Otherwise the trigger's delay is added again: after a
    // trigger with 1 second, the next popup comes 1.1 seconds after this one closes.
    if (!actionCloseAll && m_LastSpecialOffer == closed->_SpecialOfferId)
        ShowNextInQueue(m_LastDelay + AFTER_CLOSE_SECONDS);
}

void SpecialOfferManager::ClearDealOfFun(const SpecialOfferDefinition& definition)
{
    const std::vector<ConditionBestDeal> deals = AllowingConditions<ConditionBestDeal>(definition);
    SpecialOfferVO& record = RecordOf(definition._SpecialOfferId);
    // The list is empty if no alternative holds now, or if the one that holds has no best-deal
    // condition; then nothing is reset. With _ClearImpresion at 3, counts of 1 and 2 are kept and
    // 3 starts over.
    if (deals.empty() || record._Impresions < deals.front()._ClearImpresion)
        return;
    // The stored count, the session's count and the best balance are reset together, so that the
    // next deal starts from nothing on all three.
    record._Impresions = 0;
    m_sessionInfos[definition._SpecialOfferId] = {};
    ProfileHelper::Profile().CreditBestDealMaxAchieved = 0;
    ProfileHelper::Profile().Save();
}

bool SpecialOfferManager::IsRunning(const std::string& specialOfferId)
{
    return TimeManager::Instance()->IsRunning(LifetimeTimerId(specialOfferId));
}

std::optional<std::string> SpecialOfferManager::GetFirstIdOfTimeOffer()
{
    // If several offers run at once, the order of the profile's records decides.
    for (const SpecialOfferVO& record : ProfileHelper::Profile().SpecialOffers)
        if (IsRunning(record._SpecialOfferId))
            return record._SpecialOfferId;
    return std::nullopt;
}

bool SpecialOfferManager::ShowOfferIfRuning()
{
    const SpecialOfferDefinition* running = FindDefinition(GetFirstIdOfTimeOffer().value_or(""));
    // Goes past CreateOffer, so neither counts nor timers change.
    if (running)
        ShowScreen(running->_ScreenId, 0);
    return running != nullptr;
}

std::string SpecialOfferManager::GetTimeLeftTimeOffer(const std::string& specialOfferId)
{
    return TimeManager::Instance()->GetTimerInfoExpireteTimeFormat(LifetimeTimerId(specialOfferId));
}

float SpecialOfferManager::GetTimeLeftTimeOfferFloat(const std::string& specialOfferId)
{
    return TimeManager::Instance()->GetTimerInfoExpireteTimeFormatFloat(LifetimeTimerId(specialOfferId));
}

void SpecialOfferManager::BuySpecialOffer(const std::string& gameProductId)
{
    // This only starts the purchase. The offer runs on until SpecialOfferGrant reports the
    // delivery to BuySpecialOfferComplete.
    PurchaseScriptV2::Instance().BuyProductById(gameProductId);
}

void SpecialOfferManager::BuySpecialOfferComplete(const std::string& gameProductId)
{
    const SpecialOfferDefinition* definition = FindDefinition(GetSpecialOfferIdByGameProductId(gameProductId));
    if (!definition)
        return;
    ClearDealOfFun(*definition);
    // Once the lifetime timer has expired, the offer must pass its conditions again before it is
    // shown.
    TimeManager::Instance()->SetExpiredIfRunning(LifetimeTimerId(definition->_SpecialOfferId));
}

std::string SpecialOfferManager::GetSpecialOfferIdByGameProductId(const std::string& gameProductId)
{
    const GameProductVo* product = ProfileHelper::GetGameProductById(gameProductId);
    for (const auto& [category, offerId] : OFFERS_BY_CATEGORY)
        if (product && product->CategoryId == category)
            return offerId;
    return {};
}

bool SpecialOfferManager::IsFirstTimeDealShop()
{
    // Looks through purchases of all sessions, so one shop purchase on record makes this false.
    return !FindBy(ProfileHelper::Profile().ProductsOwnedList, &BoughtGameProductVO::CategoryId,
                   ProductCategoryIds::CATEGORY_SHOP);
}
} // namespace glimmerpot
