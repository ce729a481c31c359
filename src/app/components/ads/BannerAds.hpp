#pragma once

#include "platform/scene/Component.hpp"
#include "platform/services/IAdService.hpp"

namespace glimmerpot
{
/// The banner at the bottom of the screen, for which the canvas makes room, also after the screen changes.
class BannerAds : public Component
{
public:
    /// Once the service has been started.
    void Init();
    /// Loads a banner, unless the player has bought something. A failed load is not repeated.
    void ShowBanner();
    void HideBanner();

    bool _isVisible() const { return _bannerHeight > 0; }

    BannerSize _bannerSize = BannerSize::Standard;
    /// In pixels; 0 while there is none.
    float _bannerHeight = 0;

private:
    /// A shown banner follows the screen's size and density.
    void Update() override;
    void BannerOnAdLoadedEvent();
    float HeightInPixels() const;
    void Reserve(float height);
};
} // namespace glimmerpot
