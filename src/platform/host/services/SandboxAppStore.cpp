#include "platform/host/services/SandboxAppStore.hpp"

#include "platform/scene/Engine.hpp"
#include "platform/storage/DataDirectory.hpp"
#include "platform/storage/Json.hpp"
#include "platform/ui/SandboxSheet.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
constexpr std::string_view APPS_FILE = "installed-apps.json";
constexpr std::string_view REVIEW_FILE = "review";
constexpr int MOST_STARS = 5;
} // namespace

SandboxAppStore::SandboxAppStore(ServiceSwitchboard& switchboard, const DataDirectory& directory)
    : m_directory(directory), m_apps(switchboard, "apps"), m_review(switchboard, "review")
{
}

std::optional<bool> SandboxAppStore::IsInstalled(const std::string& packageName) const
{
    if (m_apps.IsFailing())
        return std::nullopt;
    return std::ranges::count(InstalledApps(), packageName) > 0;
}

void SandboxAppStore::OpenPage(const std::string& packageName, const std::string& url)
{
    Engine::Current().SetFocused(false);
    const SandboxSheet::Content page{.title = packageName, .message = url, .choices = {{"SandboxInstall", "Install"}}};
    SandboxSheet::Show(page, [this, packageName](std::optional<std::size_t> choice) {
        if (choice)
            m_apps.Tell([this, packageName] { Install(packageName); });
        Engine::Current().SetFocused(true);
    });
}

void SandboxAppStore::RequestReviewFlow(ServiceCompletion onFinished)
{
    m_review.Serve([] { return ServiceResult(); }, std::move(onFinished));
}

void SandboxAppStore::LaunchReviewFlow()
{
    SandboxSheet::Content form{.title = "Rate this game", .message = "Your rating stays on this computer."};
    for (int stars = 1; stars <= MOST_STARS; ++stars)
        form.choices.push_back({fmt::format("SandboxStars{}", stars), fmt::format("{}/{}", stars, MOST_STARS)});
    SandboxSheet::Show(form, [this](std::optional<std::size_t> choice) {
        if (choice)
            m_directory.Write(REVIEW_FILE, std::to_string(*choice + 1));
    });
}

std::vector<std::string> SandboxAppStore::InstalledApps() const
{
    using Apps = std::vector<std::string>;
    return Json::TryRead<Apps>(m_directory.Read(APPS_FILE).value_or("[]")).value_or(Apps());
}

void SandboxAppStore::Install(const std::string& packageName) const
{
    if (IsInstalled(packageName) != false)
        return;
    std::vector<std::string> apps = InstalledApps();
    apps.push_back(packageName);
    m_directory.Write(APPS_FILE, Json::Write(apps));
}
} // namespace glimmerpot
