/*
 * Brings the advertising service up in a fixed order and passes its impressions on to analytics.
 * Awake creates the three ad components; Start hooks up the impression listener, hands over
 * consent and metadata, initialises the service and only then lets the components register and
 * load. The remaining methods forward to the service or read the profile.
 */
#include "app/components/ads/AdsManager.hpp"

#include "app/SettingsConstants.hpp"
#include "app/model/GameModel.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Services.hpp"
#include "platform/services/IAnalytics.hpp"

namespace glimmerpot
{
namespace
{
/// This event goes without the common player parameters.
void OnImpressionDataReadyEvent(const AdImpression& impression)
{
    // An impression that carries no revenue is still reported, with a value of 0.
    const AnalyticsParameterList parameters{
        {"ad_platform", "ironSource"},
        {"ad_source", impression.adNetwork},
        {"ad_unit_name", impression.adUnit},
        {"ad_format", impression.instanceName},
        {"currency", "USD"},
        {"value", impression.revenue.value_or(0)},
    };
    Services::Get<IAnalytics>().LogEvent("ad_impression_is", parameters);
}
} // namespace

/// The three exist from here on, so that callers need no test, but they start only once the service has.
void AdsManager::Awake()
{
    m_RewardedVideo = GetNode().AddComponent<RewardedVideoAds>();
    m_Interstitial = GetNode().AddComponent<InterstitialAds>();
    m_Banner = GetNode().AddComponent<BannerAds>();
}

void AdsManager::Start()
{
    auto& service = Services::Get<IAdService>();
    service.SignalImpression.AddListener(*this, OnImpressionDataReadyEvent);
    // Consent and metadata go in before Init, so that the service starts with them already set.
    SetConsent(GameModel::Instance()._GameStateVo.IsPrivacyPolicyAccepted);
    service.SetMetaData("IS_DeviceID_OptOut", "false");
    service.SetMetaData("IS_Child_Directed", "false");
    service.SetMetaData("Pangle_COPPA", "0");
    service.Init(SettingsConstants::ADS_APP_KEY());

    // These may ask for ads at once: the banner and the interstitial both load from their Init,
    // which needs a started service.
    m_RewardedVideo->Init();
    m_Interstitial->Init();
    m_Banner->Init();
}

void AdsManager::OnApplicationPause(bool paused)
{
    Services::Get<IAdService>().OnApplicationPause(paused);
}

bool AdsManager::IsPlayerAdFree()
{
    // Read from the profile at every call, so a purchase counts from the next question on, without
    // a restart.
    return !ProfileHelper::Profile().ProductsOwnedList.empty();
}

void AdsManager::SetConsent(bool isConsentProvided)
{
    Services::Get<IAdService>().SetConsent(isConsentProvided);
}

void AdsManager::VerifyIntegration()
{
    Services::Get<IAdService>().ValidateIntegration();
}
} // namespace glimmerpot
