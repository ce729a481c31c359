#pragma once

#include "platform/core/Signal.hpp"

#include <optional>
#include <string>

namespace glimmerpot
{
/// What became of an ad. A rewarded video's reward and its closing come in either order.
enum class AdEvent
{
    Loaded,
    LoadFailed,
    Opened,
    ShowFailed,
    Rewarded,
    Closed
};

enum class BannerSize
{
    Standard,
    /// Taller on a tall screen.
    Adaptive
};

struct AdImpression
{
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    /// In dollars, when it is known.
    std::optional<double> revenue;
};

/// The advertising service. Every request to load or show ends in an event.
class IAdService
{
public:
    virtual ~IAdService() = default;

    Signal<AdEvent> SignalBanner;
    Signal<AdEvent> SignalInterstitial;
    Signal<AdEvent> SignalRewardedVideo;
    Signal<const AdImpression&> SignalImpression;

    virtual void SetConsent(bool isGiven) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void Init(const std::string& appKey) = 0;
    /// Logs how the service has been set up.
    virtual void ValidateIntegration() const = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    /// The density by which the service sizes its banners.
    virtual float DotsPerInch() const = 0;
    /// The banner appears at the bottom of the screen as soon as it has loaded.
    virtual void LoadBanner(BannerSize size) = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    /// Videos load by themselves.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
};
} // namespace glimmerpot
