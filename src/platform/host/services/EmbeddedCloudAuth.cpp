#include "platform/host/services/EmbeddedCloudAuth.hpp"

#include "platform/host/services/SandboxAccount.hpp"
#include "platform/storage/DataDirectory.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
constexpr std::string_view USER_FILE = "cloud-user";
}

EmbeddedCloudAuth::EmbeddedCloudAuth(ServiceSwitchboard& switchboard, const DataDirectory& directory)
    : m_directory(directory), m_channel(switchboard, "auth", {"reject"})
{
}

void EmbeddedCloudAuth::CheckDependencies(ServiceCompletion onFinished)
{
    m_channel.Serve([] { return ServiceResult(); }, std::move(onFinished));
}

void EmbeddedCloudAuth::SignInAnonymously(ServiceCompletion onFinished)
{
    m_channel.Serve([this] { return Admit("guest"); }, std::move(onFinished));
}

void EmbeddedCloudAuth::SignInWithToken(const std::string& accessToken, ServiceCompletion onFinished)
{
    m_channel.Serve([this, accessToken] { return CheckToken(accessToken); }, std::move(onFinished));
}

std::optional<std::string> EmbeddedCloudAuth::CurrentUser() const
{
    return m_directory.Read(USER_FILE);
}

ServiceResult EmbeddedCloudAuth::CheckToken(const std::string& accessToken) const
{
    const auto account = std::ranges::find(SANDBOX_ACCOUNTS, accessToken, &SandboxAccount::AccessToken);
    if (account == SANDBOX_ACCOUNTS.end() || m_channel.InMode("reject"))
        return {ServiceResult::Status::Rejected, "the access token is not valid"};
    return Admit(account->userId);
}

ServiceResult EmbeddedCloudAuth::Admit(std::string_view user) const
{
    if (CurrentUser() != user)
        m_directory.Write(USER_FILE, user);
    return {};
}
} // namespace glimmerpot
