/*
 * Runs the consent flow as a chain of asynchronous steps: update the information, load a form if
 * there is one, show it if consent is required. After a form has been shown the chain returns to
 * loading, and it ends once the status is no longer Required.
 */
#include "app/components/ads/ConsentManager.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/Services.hpp"
#include "platform/services/Continuation.hpp"
#include "platform/services/IConsentService.hpp"

namespace glimmerpot
{
namespace
{
IConsentService& Consent()
{
    return Services::Get<IConsentService>();
}
} // namespace

void ConsentManager::ResetConsentInformation()
{
#ifndef NDEBUG
    // Compiled out when NDEBUG is defined, so a release build's call does nothing.
    Consent().Reset();
#endif
}

void ConsentManager::Start()
{
    Consent().UpdateInformation(/*isUnderAgeOfConsent*/ false, Then(&ConsentManager::OnConsentInfoUpdated));
}

void ConsentManager::OnConsentInfoUpdated()
{
    if (Consent().IsFormAvailable())
        LoadConsentForm();
}

void ConsentManager::LoadConsentForm()
{
    Consent().LoadForm(Then(&ConsentManager::OnLoadConsentForm));
}

void ConsentManager::OnLoadConsentForm()
{
    // The status is asked again after every load, which is what ends the loop between loading and
    // showing.
    if (Consent().GetStatus() == IConsentService::Status::Required)
        Consent().ShowForm(Then(&ConsentManager::LoadConsentForm));
}

ServiceCompletion ConsentManager::Then(void (ConsentManager::*step)())
{
    return Continuation(*this, [this, step](const ServiceResult& result) {
        // An error is logged and no further step is called, so nothing retries.
        result.Completed() ? (this->*step)() : Log::Error("Consent: {}", result.error);
    });
}
} // namespace glimmerpot
