#pragma once

#include "platform/host/services/ServiceChannel.hpp"
#include "platform/services/IAdService.hpp"

#include <map>

namespace glimmerpot
{
class HouseAdView;
class Node;

/// The service "ads": advertises the game itself, from templates, and earns nothing.
class HouseAds final : public IAdService
{
public:
    explicit HouseAds(ServiceSwitchboard& switchboard);

    void SetConsent(bool isGiven) override { m_hasConsent = isGiven; }
    void SetMetaData(const std::string& key, const std::string& value) override { m_metaData[key] = value; }
    void Init(const std::string& appKey) override { m_isStarted = !appKey.empty(); }
    void ValidateIntegration() const override;
    void OnApplicationPause(bool paused) override;

    /// Window pixels per density-independent pixel, which follow the window's size.
    static float Density();
    float DotsPerInch() const override;
    /// There is only the standard size.
    void LoadBanner(BannerSize size) override;
    void HideBanner() override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return m_isInterstitialLoaded && HasFill(); }
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override { return HasFill(); }
    void ShowRewardedVideo() override;

    bool IsCoveringTheGame() const { return static_cast<bool>(m_fullScreenAd); }

private:
    using Events = Signal<AdEvent>;

    bool HasFill() const { return m_isStarted && !m_channel.InMode("no-fill"); }
    bool CanShow() const { return HasFill() && !m_channel.IsFailing() && !IsCoveringTheGame(); }
    void Load(Events& events, std::function<void()> onLoaded);
    void ShowFullScreen(Events& events, const std::string& format, std::function<void(bool)> onEnded);
    void OnVideoEnded(bool wasWatchedToTheEnd);
    void Report(Events& events, AdEvent event);
    void ReportImpression(const std::string& format);

    ServiceChannel m_channel;
    std::map<std::string, std::string> m_metaData;
    Handle<Node> m_banner;
    Handle<HouseAdView> m_fullScreenAd;
    bool m_isStarted = false;
    bool m_hasConsent = false;
    bool m_isInterstitialLoaded = false;
};
} // namespace glimmerpot
