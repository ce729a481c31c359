#pragma once

#include "platform/services/ServiceResult.hpp"

namespace glimmerpot
{
/// Asks the player whether ads may be personalised, and keeps the answer.
class IConsentService
{
public:
    enum class Status
    {
        /// Until the information has been updated in this run.
        Unknown,
        NotRequired,
        Required,
        Obtained
    };

    virtual ~IConsentService() = default;

    virtual void UpdateInformation(bool isUnderAgeOfConsent, ServiceCompletion onFinished) = 0;
    virtual Status GetStatus() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(ServiceCompletion onFinished) = 0;
    /// Uses up the loaded form.
    virtual void ShowForm(ServiceCompletion onDismissed) = 0;
    /// Forgets the answer.
    virtual void Reset() = 0;
};
} // namespace glimmerpot
