#pragma once

#include "app/components/ads/AdCompletion.hpp"
#include "platform/scene/Component.hpp"
#include "platform/services/IAdService.hpp"

namespace glimmerpot
{
/// Full-screen ads between two moments of play, at most one a minute and only for players who never paid.
class InterstitialAds : public Component
{
public:
    static constexpr double MIN_TIME_BETWEEN_ADS_SECS = 60;
    static constexpr const char* PLACEMENT_NAME = "DefaultInterstitial";

    /// Once the service has been started.
    void Init();

    /// In a later update the completion gets true when the ad has been closed, or false when none was shown.
    /// It replaces one that is still unanswered.
    void Show(std::string_view position, AdCompletion onComplete = nullptr);

    static bool IsReady();
    bool IsTimeReady() const;
    /// Whether a completion is still unanswered.
    bool IsAwaited() const { return _callbackOnComplete != nullptr; }
    /// The player has just seen an ad: the minute begins now.
    void RestartPause();

private:
    void Update() override;
    void OnEvent(AdEvent event);
    static void Load();

    /// In real time.
    std::optional<double> _lastTimeAdShowedScs;
    AdCompletion _callbackOnComplete;
    bool isInterstitialAdFail = false;
    bool isInterstitialAdClosed = false;
};
} // namespace glimmerpot
