#pragma once

#include "app/components/ads/AdCompletion.hpp"
#include "platform/scene/Component.hpp"
#include "platform/services/IAdService.hpp"

namespace glimmerpot
{
/// Videos that any player may choose to watch for a reward.
class RewardedVideoAds : public Component
{
public:
    /// Once the service has been started.
    void Init();

    /// Ask before offering a video.
    static bool IsAvailable();

    /// The completion gets true once the video has been rewarded and closed, and false when it cannot be shown.
    /// A video that is skipped gives no answer at all, so the offer must stay usable meanwhile.
    void Show(AdCompletion onRewarded, std::string_view placementName);

private:
    void Update() override;
    void OnEvent(AdEvent event);

    AdCompletion _callbackOnRewarded;
    bool isRewardedVideoAdRewardedEventComplete = false;
    bool isRewardedVideoAdRewardedEventFail = false;
    bool isRewardedVideoAdClosed = false;
};
} // namespace glimmerpot
