/*
 * Gives each moment of play a delay in seconds and a list of ids, and passes both to
 * CreateShowFirstOfferIfPossible. The order of a list is its priority, as the first id that
 * succeeds ends the search. Ids that have no definition come to TryPseudoOffer, which carries out
 * steps of onboarding and rewards and answers true when one of them takes the offer's place.
 */
#include "app/specialOffer/SpecialOfferManager.hpp"

#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "app/CrossPromo.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/DailyShopBonusScript.hpp"
#include "app/components/LuckyWheelButtonScript.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/screens/PrizePopups.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/specialOffer/SpecialOfferIds.hpp"
#include "app/tutorial/TutorialController.hpp"
#include "game/LevelEngine.hpp"

namespace glimmerpot
{
namespace
{
using Id = SpecialOfferIds;

// Steps of onboarding and rewards. They have no definition, but take an offer's place in a trigger's list.
constexpr const char* WELCOME_BONUS = "WelcomeBonus";
// These ids must stay distinct from the defined ones, because a definition found under an id is
// used before TryPseudoOffer is asked.
constexpr const char* TUTORIAL_SELECT_GAME = "TutorialSelectGame";
constexpr const char* TUTORIAL_COLLECT_FREE_COINS = "TutorialCollectFreeCoins";
constexpr const char* TUTORIAL_DAILY_SHOP_BONUS = "TutorialDailyShopBonus";
constexpr const char* CROSS_PROMO_REWARD = "CrossPromoReward";

bool IsOnLevelScreen()
{
    return ScreenHolder::Instance().CurrentScreenId() == ScreenHolder::LEVEL_ID;
}

bool IsWelcomeBonusDue()
{
    // While the lucky wheel is ready the bonus is not due, and the list goes on to its next id.
    return !LuckyWheelButtonScript::IsReady() && ProfileHelper::Profile().WelcomeBonusCollected == 0;
}

/// The popup of an earlier session may have been collected during the delay.
void ShowWelcomeBonusIfOwed()
{
    if (ProfileHelper::Profile().WelcomeBonusCollected == 0)
        ScreenHolder::Instance().ShowScreen("WelcomeBonusPopup");
}

/// A machine that is left takes its spin, its feature and its uncollected win with it.
bool CanLeaveMachine()
{
    const LevelEngine* machine = LevelEngine::Find();
    // Having no machine counts as being at rest, but a prize at stake forbids leaving in either
    // case.
    return (!machine || machine->IsAtRest()) && !PrizePopups::IsPrizeAtStake();
}

bool TryPointToFreeCoins()
{
    if (!TutorialController::Instance().IsTutorialCollectFreeSpinAvaiable())
        return false;
    if (IsOnLevelScreen() && CanLeaveMachine())
        ScreenHolder::Instance().ShowScreen("CollectFreeCoinsPopup");
    // True even when the popup was held back: as long as this tutorial is available, it keeps the
    // later ids of the list from being shown.
    return true;
}

bool TryPointToShopBonus()
{
    const UserProfileVo& profile = ProfileHelper::Profile();
    // The hint waits for the second session and ends with the first shop bonus collected.
    if (!DailyShopBonusScript::IsReady() || profile.ShopBonusCollected != 0 || profile.SessionCounter <= 1)
        return false;
    if (IsOnLevelScreen())
        TutorialController::Instance().ShowTutorialGameObject(TutorialController::FIRST_COLLECT_SHOP_BONUS);
    // As with the free coins, the place in the list is taken on other screens too, where nothing
    // is pointed out.
    return true;
}
} // namespace

bool SpecialOfferManager::TryPseudoOffer(float showDelay, const std::string& id)
{
    if (id == WELCOME_BONUS && IsWelcomeBonusDue())
    {
        // Whether the bonus is owed is tested now to claim the place, and again when the delay is
        // over.
        CallBackManager::AddCallBack(showDelay, this, ShowWelcomeBonusIfOwed);
        return true;
    }
    // Each id is compared first, so that a step with effects runs only for its own id. A step that
    // succeeds becomes the last offer, but ClosePopUp matches defined offers only, so the rest of
    // the list is not taken up after it.
    return (id == TUTORIAL_SELECT_GAME && TutorialController::Instance().IsTutorialSelectGameAvaiable()) ||
           (id == TUTORIAL_COLLECT_FREE_COINS && TryPointToFreeCoins()) ||
           (id == TUTORIAL_DAILY_SHOP_BONUS && TryPointToShopBonus()) ||
           (id == CROSS_PROMO_REWARD && CrossPromo::Instance().TryToGetReward());
}

bool SpecialOfferManager::ActionStartApplication()
{
    // The special offer stands last, so a step that is due takes precedence over selling.
    return CreateShowFirstOfferIfPossible(
        1, {TUTORIAL_SELECT_GAME, TUTORIAL_COLLECT_FREE_COINS, CROSS_PROMO_REWARD, WELCOME_BONUS, Id::SPECIAL_OFFER});
}

bool SpecialOfferManager::ActionStartApplicationVirtual()
{
    AnalyticsWrapper::TrackSessionStartVirtual();
    return ActionStartApplication();
}

bool SpecialOfferManager::ActionFocusedApplication()
{
    return CreateShowFirstOfferIfPossible(1, {CROSS_PROMO_REWARD});
}

bool SpecialOfferManager::ActionNoCredits()
{
    AnalyticsWrapper::TrackSpinEnd("action_no_credit");
    return CreateShowFirstOfferIfPossible(0, {Id::CHOOSE_3_VIDEO});
}

bool SpecialOfferManager::ActionShopClose()
{
    // Closing the shop may lead to a second popup after the first, but only for offers that set
    // _ContinueAction.
    return CreateShowFirstOfferIfPossible(0, {Id::CROSS_PROMO, Id::SPECIAL_OFFER_BIG, Id::SPECIAL_OFFER});
}

bool SpecialOfferManager::ActionCollectHourlyBonus()
{
    return CreateShowFirstOfferIfPossible(2, {Id::BALANCE_2});
}

bool SpecialOfferManager::ActionAfterSpin()
{
    return CreateShowFirstOfferIfPossible(1, {Id::DEAL_OF_FUN});
}

bool SpecialOfferManager::ActionDealOfFunButttonClick()
{
    // The click skips the delay of ActionAfterSpin but not the conditions, so it may show nothing
    // and return false.
    return CreateShowFirstOfferIfPossible(0, {Id::DEAL_OF_FUN});
}

bool SpecialOfferManager::ActionRespinButttonClick()
{
    return CreateShowFirstOfferIfPossible(0, {Id::RESPIN_OFFER});
}

bool SpecialOfferManager::ActionPigyFull()
{
    // Set before the call, because with no delay the popup is asked for inside it.
    AutoShowPiggy = true;
    return CreateShowFirstOfferIfPossible(0, {Id::PIGGY_FULL});
}

bool SpecialOfferManager::ActionOfferChoose3Close()
{
    // The two tutorial steps come first, so offers are tried only when neither applies.
    return CreateShowFirstOfferIfPossible(0, {TUTORIAL_COLLECT_FREE_COINS, TUTORIAL_DAILY_SHOP_BONUS, Id::CROSS_PROMO,
                                              Id::BEST_DEAL, Id::SPECIAL_OFFER_BIG, Id::SPECIAL_OFFER});
}
} // namespace glimmerpot
