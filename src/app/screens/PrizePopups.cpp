/*
 * Tells whether a prize popup still has to run its course, from three signs: an awaited ad, a
 * HandOver in progress, or an open popup from the list.
 */
#include "app/screens/PrizePopups.hpp"

#include "app/components/ads/AdsManager.hpp"
#include "app/components/ads/InterstitialAds.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/scene/PerRun.hpp"

#include <algorithm>

namespace glimmerpot::PrizePopups
{
namespace
{
constexpr std::string_view PRIZE_POPUPS[] = {
    "BigWinPopup",       "MegaWinPopup",    "DoubleWinCardsPopup",    "MiniGames/MiniGameRariDododPopup",
    "LuckyWheelPopup",   "DealOfFunPopUp",  "WheelWinPopUp",          "CollectFreeCoinsPopup",
    "LevelUpPopup",      "RateUsPopup",     "LevelUpUnlockSlotPopup", "UpdateVersionPopup",
    "WelcomeBonusPopup", "PiggyCrashPopup", "PurchaseRewardPopup",
};

// A count and not a flag, so that with two HandOver objects alive the end of one does not lift the
// other's hold.
struct HandOvers
{
    int held = 0;
};

/// A big win or a level-up hands back to the machine after its ad, and the machine may then open the next popup.
bool IsHandingBack()
{
    // Without an ads manager no ad can be awaited.
    AdsManager* ads = AdsManager::Find();
    return ads && ads->Interstitial().IsAwaited();
}
} // namespace

bool IsPrizeAtStake(std::initializer_list<std::string_view> ignored)
{
    const ScreenHolder* navigator = ScreenHolder::Find();
    // Uses the navigator unchecked, so the caller must test it first.
    const auto isOpen = [&](std::string_view id) {
        return navigator->IsPopupOpen(id) && std::ranges::find(ignored, id) == ignored.end();
    };
    // The two cheap signs come first. They cover the gap between popups, when none from the list
    // is open.
    return IsHandingBack() || PerRun<HandOvers>().held > 0 || (navigator && std::ranges::any_of(PRIZE_POPUPS, isOpen));
}

HandOver::HandOver()
{
    ++PerRun<HandOvers>().held;
}

HandOver::~HandOver()
{
    --PerRun<HandOvers>().held;
}
} // namespace glimmerpot::PrizePopups
