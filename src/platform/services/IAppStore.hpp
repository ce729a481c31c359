#pragma once

#include "platform/services/ServiceResult.hpp"

#include <optional>

namespace glimmerpot
{
/// The store as a place of apps: their pages, which of them are installed, and the review of this one.
class IAppStore
{
public:
    virtual ~IAppStore() = default;

    /// None when nothing is known.
    virtual std::optional<bool> IsInstalled(const std::string& packageName) const = 0;
    /// The game is out of focus until the player comes back from the page.
    virtual void OpenPage(const std::string& packageName, const std::string& url) = 0;

    virtual void RequestReviewFlow(ServiceCompletion onFinished) = 0;
    /// After a request that completed.
    virtual void LaunchReviewFlow() = 0;
};
} // namespace glimmerpot
