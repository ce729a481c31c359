/*
 * Shows rewarded videos and turns the service's events into one answer for the caller. OnEvent
 * only records what happened, and Update calls the completion once the recorded flags allow it. A
 * reward also postpones the next interstitial.
 */
#include "app/components/ads/RewardedVideoAds.hpp"

#include "app/components/ads/AdsManager.hpp"
#include "platform/scene/Services.hpp"

namespace glimmerpot
{
void RewardedVideoAds::Init()
{
    Services::Get<IAdService>().SignalRewardedVideo.AddListener(*this, [this](AdEvent event) { OnEvent(event); });
}

bool RewardedVideoAds::IsAvailable()
{
    return Services::Get<IAdService>().IsRewardedVideoAvailable();
}

void RewardedVideoAds::Show(AdCompletion onRewarded, std::string_view /*placementName*/)
{
    // Replaces a completion still waiting from an earlier video, which then gets no answer.
    _callbackOnRewarded = std::move(onRewarded);
    Services::Get<IAdService>().ShowRewardedVideo();
}

void RewardedVideoAds::Update()
{
    if (std::exchange(isRewardedVideoAdRewardedEventFail, false))
        CompleteAd(_callbackOnRewarded, false);
    // Both flags are needed, in whichever order the events arrive. The closed flag is tested
    // first, so a reward that comes early stays recorded until the video closes.
    if (isRewardedVideoAdClosed && std::exchange(isRewardedVideoAdRewardedEventComplete, false))
        CompleteAd(_callbackOnRewarded, true);
}

/// Events come outside the game's update, so they leave the completion to it.
void RewardedVideoAds::OnEvent(AdEvent event)
{
    switch (event)
    {
    // Opening clears the closed flag of the previous video, so that a reward waits for this one to
    // close.
    case AdEvent::Opened:
    case AdEvent::Closed: isRewardedVideoAdClosed = event == AdEvent::Closed; break;
    case AdEvent::Rewarded:
        AdsManager::Instance().Interstitial().RestartPause();
        isRewardedVideoAdRewardedEventComplete = true;
        break;
    case AdEvent::ShowFailed: isRewardedVideoAdRewardedEventFail = true; break;
    case AdEvent::Loaded:
    case AdEvent::LoadFailed: break;
    }
}
} // namespace glimmerpot
