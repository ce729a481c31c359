#include "platform/host/services/SandboxSocialNetwork.hpp"

#include "platform/host/services/SandboxAccount.hpp"
#include "platform/storage/DataDirectory.hpp"
#include "platform/storage/Json.hpp"
#include "platform/ui/SandboxSheet.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace glimmerpot
{
namespace
{
constexpr std::string_view LOGIN_FILE = "social-login";

SandboxSheet::Content LoginSheet(const std::vector<std::string>& permissions)
{
    SandboxSheet::Content sheet{.title = "Choose an account",
                                .message = fmt::format("Your progress will be kept with it.\nThe game asks to see: {}",
                                                       fmt::join(permissions, ", "))};
    std::ranges::replace(sheet.message, '_', ' ');
    for (const SandboxAccount& account : SANDBOX_ACCOUNTS)
        sheet.choices.push_back({"Sandbox" + std::string(account.firstName), account.FullName()});
    return sheet;
}
} // namespace

SandboxSocialNetwork::SandboxSocialNetwork(ServiceSwitchboard& switchboard, const DataDirectory& directory)
    : m_directory(directory), m_channel(switchboard, "social")
{
}

void SandboxSocialNetwork::Init(std::function<void()> onFinished)
{
    const auto restoreLogin = [this] {
        const auto found =
            std::ranges::find(SANDBOX_ACCOUNTS, m_directory.Read(LOGIN_FILE).value_or(""), &SandboxAccount::userId);
        m_account = found == SANDBOX_ACCOUNTS.end() ? nullptr : &*found;
        m_isInitialized = true;
        return SocialResult();
    };
    Answer(restoreLogin, [onFinished = std::move(onFinished)](const SocialResult&) { onFinished(); });
}

std::optional<SocialAccessToken> SandboxSocialNetwork::CurrentAccessToken() const
{
    if (!m_account)
        return std::nullopt;
    return SocialAccessToken{std::string(m_account->userId), m_account->AccessToken()};
}

void SandboxSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions, Completion onFinished)
{
    const auto answerWith = [this, onFinished](std::optional<std::size_t> choice) {
        Answer(
            [this, choice] { return choice ? LogIn(SANDBOX_ACCOUNTS.at(*choice)) : SocialResult{.cancelled = true}; },
            onFinished);
    };
    if (m_channel.IsFailing())
        answerWith(std::nullopt);
    else
        SandboxSheet::Show(LoginSheet(permissions), answerWith);
}

void SandboxSocialNetwork::LogOut()
{
    m_account = nullptr;
    m_directory.Remove(LOGIN_FILE);
}

void SandboxSocialNetwork::Get(const std::string& path, Completion onFinished)
{
    Answer([this, path] { return Describe(path); }, std::move(onFinished));
}

void SandboxSocialNetwork::Answer(std::function<SocialResult()> work, Completion onFinished)
{
    m_channel.Serve(SocialResult{.error = m_channel.Outage().error}, std::move(work), std::move(onFinished));
}

SocialResult SandboxSocialNetwork::LogIn(const SandboxAccount& account)
{
    m_account = &account;
    m_directory.Write(LOGIN_FILE, account.userId);
    return {};
}

SocialResult SandboxSocialNetwork::Describe(const std::string& path) const
{
    if (!m_account)
        return {.error = "nobody is logged in"};
    if (!path.starts_with("me?"))
        return {.error = "a sandbox account has nothing but a name"};
    SocialResult result{.fields = {{"name", m_account->FullName()},
                                   {"first_name", std::string(m_account->firstName)},
                                   {"last_name", std::string(m_account->lastName)}}};
    result.rawResult = Json::Write(result.fields);
    return result;
}
} // namespace glimmerpot
