#pragma once

#include "platform/host/services/ServiceChannel.hpp"
#include "platform/services/IConsentService.hpp"

namespace glimmerpot
{
class DataDirectory;

/// The service "consent": the form is a sheet, and the answer a file.
class SandboxConsent final : public IConsentService
{
public:
    SandboxConsent(ServiceSwitchboard& switchboard, const DataDirectory& directory);

    void UpdateInformation(bool isUnderAgeOfConsent, ServiceCompletion onFinished) override;
    Status GetStatus() const override { return m_status; }
    bool IsFormAvailable() const override { return m_status == Status::Required || m_status == Status::Obtained; }
    void LoadForm(ServiceCompletion onFinished) override;
    void ShowForm(ServiceCompletion onDismissed) override;
    void Reset() override;

private:
    const DataDirectory& m_directory;
    ServiceChannel m_channel;
    Status m_status = Status::Unknown;
    bool m_isFormLoaded = false;
};
} // namespace glimmerpot
