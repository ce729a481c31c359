/*
 * Declares the singleton through which the three ad components are reached. Awake fills the
 * handles and the accessors dereference them, while Start makes the service ready for them. The
 * static members need no instance, as they work on the profile or the service.
 */
#pragma once

#include "app/components/ads/BannerAds.hpp"
#include "app/components/ads/InterstitialAds.hpp"
#include "app/components/ads/RewardedVideoAds.hpp"
#include "platform/scene/Singleton.hpp"

namespace glimmerpot
{
/// Starts the advertising service, owns the three kinds of ad and reports what every impression earned.
class AdsManager : public Component, public Singleton<AdsManager>
{
public:
    // InterstitialAds::Show accepts a position but does not read it, so the choice of label makes
    // no difference there.
    static constexpr const char* POSITION_INTERESTIAL_DEFAULT = "POSITION_INTERESTIAL_DEFAULT";
    static constexpr const char* POSITION_REWARDED_VIDEO = "POSITION_REWARDED_VIDEO";
    static constexpr const char* POSITION_BACK_BUTTON = "POSITION_BACK_BUTTON";
    static constexpr const char* POSITION_EXIT_GAME = "POSITION_EXIT_GAME";
    static constexpr const char* POSITION_LEVEL_UP = "POSITION_LEVEL_UP";
    static constexpr const char* POSITION_CHOOSE3_VIDEO = "POSITION_CHOOSE3_VIDEO";
    static constexpr const char* POSITION_BIG_WIN = "POSITION_BIG_WIN";
    static constexpr const char* POSITION_MEGA_WIN = "POSITION_MEGA_WIN";

    // The accessors do not test their handles, so they may be used only after Awake.
    RewardedVideoAds& RewardedVideo() const { return *m_RewardedVideo; }
    InterstitialAds& Interstitial() const { return *m_Interstitial; }
    BannerAds& Banner() const { return *m_Banner; }

    /// Any purchase ends banners and interstitials for good. Videos stay.
    static bool IsPlayerAdFree();

    // Passes the choice straight to the service and stores nothing; Start sends the accepted state
    // from the game model again at each launch.
    static void SetConsent(bool isConsentProvided);
    static void VerifyIntegration();

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    Handle<RewardedVideoAds> m_RewardedVideo;
    Handle<InterstitialAds> m_Interstitial;
    Handle<BannerAds> m_Banner;
};
} // namespace glimmerpot
