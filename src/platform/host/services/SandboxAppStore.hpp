#pragma once

#include "platform/host/services/ServiceChannel.hpp"
#include "platform/services/IAppStore.hpp"

namespace glimmerpot
{
class DataDirectory;

/// The services "apps" and "review": an app's page is a sheet that installs it into a list, and a review is a sheet of
/// stars.
class SandboxAppStore final : public IAppStore
{
public:
    SandboxAppStore(ServiceSwitchboard& switchboard, const DataDirectory& directory);

    std::optional<bool> IsInstalled(const std::string& packageName) const override;
    void OpenPage(const std::string& packageName, const std::string& url) override;
    void RequestReviewFlow(ServiceCompletion onFinished) override;
    void LaunchReviewFlow() override;

private:
    std::vector<std::string> InstalledApps() const;
    void Install(const std::string& packageName) const;

    const DataDirectory& m_directory;
    ServiceChannel m_apps;
    ServiceChannel m_review;
};
} // namespace glimmerpot
