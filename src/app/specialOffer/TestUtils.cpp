/*
 * Lets the interstitials be tried by hand; Show asks for one without first checking that it is
 * ready.
 */
#include "app/specialOffer/TestUtils.hpp"

#include "app/components/ads/AdsManager.hpp"
#include "platform/core/Log.hpp"

namespace glimmerpot
{
void TestUtils::Show()
{
    AdsManager::Instance().Interstitial().Show("");
}

void TestUtils::Ready()
{
    Log::Info("Interstitial ready: {}", InterstitialAds::IsReady());
}
} // namespace glimmerpot
