#pragma once

#include "platform/host/services/ServiceChannel.hpp"
#include "platform/services/ICloudAuth.hpp"

namespace glimmerpot
{
class DataDirectory;

/// The service "auth": admits guests and the sandbox accounts' tokens. Mode "reject" refuses every token for good.
class EmbeddedCloudAuth final : public ICloudAuth
{
public:
    EmbeddedCloudAuth(ServiceSwitchboard& switchboard, const DataDirectory& directory);

    void CheckDependencies(ServiceCompletion onFinished) override;
    void SignInAnonymously(ServiceCompletion onFinished) override;
    void SignInWithToken(const std::string& accessToken, ServiceCompletion onFinished) override;
    std::optional<std::string> CurrentUser() const override;

private:
    ServiceResult CheckToken(const std::string& accessToken) const;
    ServiceResult Admit(std::string_view user) const;

    const DataDirectory& m_directory;
    ServiceChannel m_channel;
};
} // namespace glimmerpot
