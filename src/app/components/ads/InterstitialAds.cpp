/*
 * Loads interstitials ahead of time and answers each request through flags that Update turns into
 * a completion call. Show either starts an ad or raises the fail flag at once; service events
 * raise the flags otherwise. Both the ad-free state and the time since the last ad are checked
 * before showing.
 */
#include "app/components/ads/InterstitialAds.hpp"

#include "app/components/ads/AdsManager.hpp"
#include "platform/scene/Services.hpp"
#include "platform/scene/Time.hpp"

namespace glimmerpot
{
void InterstitialAds::Init()
{
    Services::Get<IAdService>().SignalInterstitial.AddListener(*this, [this](AdEvent event) { OnEvent(event); });
    Load();
}

void InterstitialAds::Show(std::string_view /*position*/, AdCompletion onComplete)
{
    _callbackOnComplete = std::move(onComplete);
    const bool isDue = !AdsManager::IsPlayerAdFree() && IsTimeReady();
    // Clears a close not yet handled, which would otherwise answer the new completion with true.
    isInterstitialAdClosed = false;
    isInterstitialAdFail = !isDue || !IsReady();
    if (!isInterstitialAdFail)
        Services::Get<IAdService>().ShowInterstitial();
    else if (isDue)
        Load();
}

bool InterstitialAds::IsReady()
{
    return Services::Get<IAdService>().IsInterstitialReady();
}

bool InterstitialAds::IsTimeReady() const
{
    // With no ad seen yet one is due at once; after one at second 100 the next is due from second
    // 160 on.
    return !_lastTimeAdShowedScs || Time::Real() >= *_lastTimeAdShowedScs + MIN_TIME_BETWEEN_ADS_SECS;
}

void InterstitialAds::RestartPause()
{
    _lastTimeAdShowedScs = Time::Real();
}

void InterstitialAds::Update()
{
    // The flag is cleared before the completion runs, so a Show called from inside it can raise
    // the flag again for the next update.
    if (std::exchange(isInterstitialAdFail, false))
        CompleteAd(_callbackOnComplete, false);
    if (std::exchange(isInterstitialAdClosed, false))
        CompleteAd(_callbackOnComplete, true);
}

/// Events come outside the game's update, so they leave the completion to it.
void InterstitialAds::OnEvent(AdEvent event)
{
    if (event == AdEvent::Opened)
        RestartPause();
    if (event != AdEvent::ShowFailed && event != AdEvent::Closed)
        return;
    (event == AdEvent::Closed ? isInterstitialAdClosed : isInterstitialAdFail) = true;
    // Fetches the next ad right after a close or a failed showing. A failed load is not repeated
    // here but by the next Show that is due.
    Load();
}

void InterstitialAds::Load()
{
    if (!AdsManager::IsPlayerAdFree() && !IsReady())
        Services::Get<IAdService>().LoadInterstitial();
}
} // namespace glimmerpot
