/*
 * Loads a banner and keeps a strip of the canvas free for it. The reserved height doubles as the
 * visibility flag: a Loaded event sets it, HideBanner returns it to 0, and Update corrects it
 * while it is above 0. Each change goes through Reserve, which keeps height and canvas in step.
 */
#include "app/components/ads/BannerAds.hpp"

#include "External_Assets/Utils/canvas/CanvasScalerCustom.hpp"
#include "app/components/ads/AdsManager.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Services.hpp"

namespace glimmerpot
{
namespace
{
/// The sizes below are pixels at this density.
constexpr float BASE_DOTS_PER_INCH = 160;
constexpr float STANDARD_HEIGHT = 55;
constexpr float TALL_HEIGHT = 95;
constexpr float TALL_SCREEN = 720;
} // namespace

void BannerAds::Init()
{
    Services::Get<IAdService>().SignalBanner.AddListener(*this, [this](AdEvent event) {
        if (event == AdEvent::Loaded)
            BannerOnAdLoadedEvent();
    });
    ShowBanner();
}

void BannerAds::ShowBanner()
{
    if (!AdsManager::IsPlayerAdFree())
        Services::Get<IAdService>().LoadBanner(_bannerSize);
}

void BannerAds::HideBanner()
{
    if (!_isVisible())
        return;
    Services::Get<IAdService>().HideBanner();
    Reserve(0);
}

void BannerAds::Update()
{
    // Only a changed height is reserved again, which spares the canvas a refresh on every update.
    if (_isVisible() && HeightInPixels() != _bannerHeight)
        Reserve(HeightInPixels());
}

void BannerAds::BannerOnAdLoadedEvent()
{
    // Room is reserved first because HideBanner returns at once while the height is 0 and would
    // leave the loaded banner up.
    Reserve(HeightInPixels());
    // The player may have paid while it was loading.
    if (AdsManager::IsPlayerAdFree())
        HideBanner();
}

float BannerAds::HeightInPixels() const
{
    // At 320 dots per inch the density is 2: a banner takes 110 pixels, or 190 when it is adaptive
    // and the screen is higher than 1440.
    const float density = Services::Get<IAdService>().DotsPerInch() / BASE_DOTS_PER_INCH;
    const bool isTall = _bannerSize == BannerSize::Adaptive && Application::ScreenSize().y > density * TALL_SCREEN;
    return density * (isTall ? TALL_HEIGHT : STANDARD_HEIGHT);
}

void BannerAds::Reserve(float height)
{
    _bannerHeight = height;
    if (CanvasScalerCustom* canvas = CanvasScalerCustom::Find())
    {
        canvas->_ShiftYBottom = height;
        canvas->Refresh();
    }
}
} // namespace glimmerpot
