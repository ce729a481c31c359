#pragma once

#include "platform/host/services/ServiceChannel.hpp"
#include "platform/services/ISocialNetwork.hpp"

namespace glimmerpot
{
class DataDirectory;
struct SandboxAccount;

/// The service "social": logging in is choosing one of the sandbox accounts on a sheet.
class SandboxSocialNetwork final : public ISocialNetwork
{
public:
    SandboxSocialNetwork(ServiceSwitchboard& switchboard, const DataDirectory& directory);

    bool IsInitialized() const override { return m_isInitialized; }
    void Init(std::function<void()> onFinished) override;
    /// The sandbox keeps no statistics of its own.
    void ActivateApp() override {}
    std::optional<SocialAccessToken> CurrentAccessToken() const override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Completion onFinished) override;
    void LogOut() override;
    void Get(const std::string& path, Completion onFinished) override;

private:
    void Answer(std::function<SocialResult()> work, Completion onFinished);
    SocialResult LogIn(const SandboxAccount& account);
    SocialResult Describe(const std::string& path) const;

    const DataDirectory& m_directory;
    ServiceChannel m_channel;
    const SandboxAccount* m_account = nullptr;
    bool m_isInitialized = false;
};
} // namespace glimmerpot
