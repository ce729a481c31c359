/*
 * Chooses an app to promote from the server's list and keeps its progress as a record in the
 * player's profile. `CanShowCrossPromo` rebuilds the candidates and makes sure that the first has
 * a record; `TrackShowCross` counts showings, `AcceptInstall` notes the player's consent, and
 * `TryToGetReward` pays once the app is found installed. A reward or the last allowed showing
 * starts a pause counted in sessions, during which `CanShowCrossPromo` is false.
 */
#include "app/CrossPromo.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/extensions/ListExtensions.hpp"
#include "External_Assets/Utils/time/CallBackManager.hpp"
#include "app/SettingsConstants.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/server/PromoScreening.hpp"
#include "app/model/server/ServerModel.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/screens/shop/purchaseRewardPopup/PurchaseRewardPopupView.hpp"
#include "platform/scene/IWindow.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/Services.hpp"
#include "platform/services/IAppStore.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
using Item = ServerCrossPromoItemVO;

constexpr float REWARD_POPUP_DELAY_SECONDS = 0.1f;
constexpr const char* REWARD_TITLE = "Installation successful\nEnjoy your free credits!";

const ServerConfingVO& Config()
{
    return ServerModel::Instance().CurrentServerConfig;
}

// The pointer leads into a vector in the profile, so adding a record can leave it dangling.
CrossPromoAppVO* FindRecord(std::string_view packageName)
{
    return FindBy(ProfileHelper::Profile().CrossPromoApps, &CrossPromoAppVO::_PackageName, packageName);
}

bool IsInstalled(const std::string& packageName)
{
    // When the store gives no answer, the app counts as not installed: it stays a candidate and
    // earns nothing yet.
    return Services::Get<IAppStore>().IsInstalled(packageName).value_or(false);
}

// Zero means that no pause has begun. With a last end of 5 and a minimum of 3, session counters
// below 8 are paused and 8 is not.
bool IsPaused()
{
    const UserProfileVo& profile = ProfileHelper::Profile();
    const std::int64_t lastEnd = profile.CrossPromoLastEndSession;
    return lastEnd != 0 && profile.SessionCounter < lastEnd + Config().CrossPromoMinSessionsAfterReward;
}

void BeginPause()
{
    ProfileHelper::Profile().CrossPromoLastEndSession = ProfileHelper::GetPlayerSession();
}

/// Paid for, or shown as often as the server allows.
bool IsOver(const Item& item)
{
    return item.MaxImpressions <= 0 ||
           std::ranges::any_of(ProfileHelper::Profile().CrossPromoApps, [&](const CrossPromoAppVO& record) {
               return record._PackageName == item.PackageName &&
                      (record._IsRewarded || record._Impressions >= item.MaxImpressions);
           });
}

// Copies what the server may change. The showings and the accepted and rewarded flags are the
// player's progress and stay untouched.
void UpdateLocalVO(CrossPromoAppVO& record, const Item& item)
{
    record._LastServerReward = item.Reward;
    record._LastServerPictureURL = item.UrlPicture;
    record._UrlCustomLink = item.UrlCustomLink;
    record._AllowedCountries = item.AllowedCountries;
    record._Priority = item.Priority;
}

void CreateCrossPromo(const Item& item)
{
    CrossPromoAppVO& record = ProfileHelper::Profile().CrossPromoApps.emplace_back();
    record._PackageName = item.PackageName;
    UpdateLocalVO(record, item);
    ProfileHelper::Profile().Save();
}

void TrackAnalytics(const CrossPromoAppVO& record, std::string_view info)
{
    AnalyticsWrapper::TrackCrossPromo(record._PackageName, info, record._Impressions);
}
} // namespace

CrossPromo& CrossPromo::Instance()
{
    return PerRun<CrossPromo>();
}

bool CrossPromo::CanShowCrossPromo()
{
    // This comes before the rebuild, so while promotions are off or paused the candidates of an
    // earlier call remain.
    if (!Config().CrossPromoEnabled || IsPaused())
        return false;
    CreatePossibleCrossPromoFromServer();
    return GetActiveLocalPromo() || TryToGetNewCrossPromo();
}

void CrossPromo::CreatePossibleCrossPromoFromServer()
{
    std::vector<Item> items = PromoScreening::Screen(Config().CrossPromoItems);
    std::erase_if(items, [](const Item& item) {
        return !IsAllowedCountry(item.AllowedCountries) || item.StartFromSession > ProfileHelper::GetPlayerSession() ||
               IsInstalled(item.PackageName);
    });
    // Records are refreshed before the finished items are dropped, so one with no showings left
    // still gets the current reward. An installed app has already left the list, so its record
    // keeps the reward last stored.
    for (CrossPromoAppVO& record : ProfileHelper::Profile().CrossPromoApps)
        if (const Item* item = FindBy(items, &Item::PackageName, record._PackageName); item && !record._IsRewarded)
            UpdateLocalVO(record, *item);
    std::erase_if(items, IsOver);
    // The lowest number comes first, and equal priorities keep the server's order.
    std::ranges::stable_sort(items, {}, &Item::Priority);
    m_PossibleItemsFromServer = std::move(items);
}

CrossPromoAppVO* CrossPromo::GetActiveLocalPromo()
{
    // The record of the first candidate, so that among equal priorities the server's order decides for both alike.
    if (m_PossibleItemsFromServer.empty() || IsOver(m_PossibleItemsFromServer.front()))
        return nullptr;
    return FindRecord(m_PossibleItemsFromServer.front().PackageName);
}

// Runs when `GetActiveLocalPromo` found nothing in the fresh list. Finished items are gone from
// it, so the first candidate has no record yet and none is doubled.
bool CrossPromo::TryToGetNewCrossPromo()
{
    if (m_PossibleItemsFromServer.empty())
        return false;
    CreateCrossPromo(m_PossibleItemsFromServer.front());
    return true;
}

void CrossPromo::TrackShowCross(CrossPromoAppVO& crossPromo)
{
    MathHelper::CountUp(crossPromo._Impressions);
    // Counted first, then compared: with a maximum of 3 the third showing begins the pause. An app
    // that has left the server's list begins none.
    const Item* item = FindBy(Config().CrossPromoItems, &Item::PackageName, crossPromo._PackageName);
    if (item && crossPromo._Impressions >= item->MaxImpressions)
        BeginPause();
    TrackAnalytics(crossPromo, "impresion");
    ProfileHelper::Profile().Save();
}

void CrossPromo::AcceptInstall(std::string_view packageName)
{
    CrossPromoAppVO* record = FindRecord(packageName);
    if (!record || !PromoScreening::IsPackageName(packageName))
        return;
    // Saved before the store page opens, so the consent is kept even if the game does not come
    // back from there.
    record->_InstallAccepted = true;
    ProfileHelper::Profile().Save();
    Services::Get<IAppStore>().OpenPage(record->_PackageName,
                                        PromoScreening::IsSafeLink(record->_UrlCustomLink)
                                            ? record->_UrlCustomLink
                                            : SettingsConstants::StoreDefaultUrlBaseAndroid() + record->_PackageName);
}

bool CrossPromo::TryToGetReward()
{
    auto& records = ProfileHelper::Profile().CrossPromoApps;
    // New records are added at the end, so the search from the back meets the newest first. If
    // that one is not installed, older ones wait.
    const auto earned = std::find_if(records.rbegin(), records.rend(), [](const CrossPromoAppVO& record) {
        return record._InstallAccepted && !record._IsRewarded;
    });
    if (earned == records.rend() || earned->_LastServerReward < 0 || !IsInstalled(earned->_PackageName))
        return false;

    // Marked before anything is paid, so a further call cannot find the same record again.
    earned->_IsRewarded = true;
    TrackAnalytics(*earned, "installed");
    BeginPause();
    const std::int64_t reward = RewardOf(*earned);
    // The popup waits a moment, but the coins are added at once and do not depend on it. The
    // amount is captured by value, since the record may move in the meantime.
    CallBackManager::AddCallBack(REWARD_POPUP_DELAY_SECONDS, nullptr,
                                 [reward] { PurchaseRewardPopupView::ShowInTurn(reward, REWARD_TITLE); });
    ProfileHelper::AddSoftCurrency(reward, CurrencyDispatcher::CROSS_PROMO);
    return true;
}

std::int64_t CrossPromo::RewardOf(const CrossPromoAppVO& crossPromo)
{
    // The server's reward is a multiplier: 2 with basic hourly credits of 1500 gives 3000 coins.
    return MathHelper::Truncate(static_cast<double>(crossPromo._LastServerReward) *
                                static_cast<double>(ProfileHelper::GetIncomecHourlyCreditsBasic()));
}

bool CrossPromo::IsAllowedCountry(const std::vector<std::string>& allowed)
{
    return allowed.empty() || std::ranges::find(allowed, Services::Get<IWindow>().SystemLanguage()) != allowed.end();
}
} // namespace glimmerpot
