#include "platform/host/services/HouseAds.hpp"

#include "platform/core/Log.hpp"
#include "platform/host/services/HouseAdView.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Templates.hpp"

#include <fmt/ranges.h>

#include <algorithm>

namespace glimmerpot
{
namespace
{
constexpr float BASE_DOTS_PER_INCH = 160;
/// The window's short side counts as the design canvas's height in density-independent pixels, so that a banner of 55
/// of them keeps the share of the height that the layouts leave it, about a tenth, at every size: 2 at 1920 x 1080.
constexpr float WINDOW_SHORT_SIDE = 540;

/// A format names its template too.
std::string TemplateOf(const std::string& format)
{
    return "Sandbox/Ads/" + format;
}
} // namespace

HouseAds::HouseAds(ServiceSwitchboard& switchboard) : m_channel(switchboard, "ads", {"no-fill", "late-reward", "paid"})
{
}

void HouseAds::ValidateIntegration() const
{
    Log::Info("House ads: started {}, consent {}, meta data {}", m_isStarted, m_hasConsent, m_metaData);
}

void HouseAds::OnApplicationPause(bool paused)
{
    if (m_fullScreenAd)
        m_fullScreenAd->SetEnabled(!paused);
}

float HouseAds::Density()
{
    const Vec2 screen = Application::ScreenSize();
    return std::min(screen.x, screen.y) / WINDOW_SHORT_SIDE;
}

float HouseAds::DotsPerInch() const
{
    return BASE_DOTS_PER_INCH * Density();
}

void HouseAds::LoadBanner(BannerSize)
{
    Load(SignalBanner, [this] {
        if (!m_banner)
            m_banner = Templates::Instantiate(TemplateOf("Banner"), Scene::Current().Root());
        m_banner->SetActive(true);
        ReportImpression("Banner");
    });
}

void HouseAds::HideBanner()
{
    if (m_banner)
        m_banner->SetActive(false);
}

void HouseAds::LoadInterstitial()
{
    Load(SignalInterstitial, [this] { m_isInterstitialLoaded = true; });
}

void HouseAds::ShowInterstitial()
{
    if (!std::exchange(m_isInterstitialLoaded, false))
        return Report(SignalInterstitial, AdEvent::ShowFailed);
    ShowFullScreen(SignalInterstitial, "Interstitial", [this](bool) { Report(SignalInterstitial, AdEvent::Closed); });
}

void HouseAds::ShowRewardedVideo()
{
    ShowFullScreen(SignalRewardedVideo, "RewardedVideo", [this](bool watched) { OnVideoEnded(watched); });
}

void HouseAds::OnVideoEnded(bool wasWatchedToTheEnd)
{
    const auto reward = [this] { Report(SignalRewardedVideo, AdEvent::Rewarded); };
    if (wasWatchedToTheEnd)
        m_channel.InMode("late-reward") ? m_channel.Tell(reward) : reward();
    Report(SignalRewardedVideo, AdEvent::Closed);
}

void HouseAds::Load(Events& events, std::function<void()> onLoaded)
{
    const auto load = [this, onLoaded = std::move(onLoaded)] {
        if (!HasFill())
            return AdEvent::LoadFailed;
        onLoaded();
        return AdEvent::Loaded;
    };
    m_channel.Serve(AdEvent::LoadFailed, load, [&events](AdEvent event) { events.Dispatch(event); });
}

void HouseAds::ShowFullScreen(Events& events, const std::string& format, std::function<void(bool)> onEnded)
{
    if (!CanShow())
        return Report(events, AdEvent::ShowFailed);
    m_fullScreenAd = HouseAdView::Show(TemplateOf(format), std::move(onEnded));
    Report(events, AdEvent::Opened);
    ReportImpression(format);
}

void HouseAds::Report(Events& events, AdEvent event)
{
    m_channel.Tell([&events, event] { events.Dispatch(event); });
}

void HouseAds::ReportImpression(const std::string& format)
{
    constexpr double MAKE_BELIEVE_REVENUE = 0.0125;
    const AdImpression impression{"Sandbox", format, "House" + format,
                                  m_channel.InMode("paid") ? std::optional(MAKE_BELIEVE_REVENUE) : std::nullopt};
    m_channel.Tell([this, impression] { SignalImpression.Dispatch(impression); });
}
} // namespace glimmerpot
