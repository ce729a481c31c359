#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"
#include "platform/services/ServiceResult.hpp"

namespace glimmerpot
{
/// Shows the consent form for as long as the consent service requires it. An error ends the flow for this run.
class ConsentManager : public Component, public Singleton<ConsentManager>
{
public:
    /// Makes the form appear again at the next launch. Debug builds only.
    static void ResetConsentInformation();

private:
    void Start() override;

    void OnConsentInfoUpdated();
    void LoadConsentForm();
    void OnLoadConsentForm();
    /// A completion that goes on to `step` unless there was an error.
    ServiceCompletion Then(void (ConsentManager::*step)());
};
} // namespace glimmerpot
