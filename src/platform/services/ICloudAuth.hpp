#pragma once

#include "platform/services/ServiceResult.hpp"

#include <optional>

namespace glimmerpot
{
/// The cloud's authentication service.
class ICloudAuth
{
public:
    virtual ~ICloudAuth() = default;

    /// Completes when the cloud services can be used on this device.
    virtual void CheckDependencies(ServiceCompletion onFinished) = 0;

    virtual void SignInAnonymously(ServiceCompletion onFinished) = 0;

    /// Signs in with a social network's access token; one that will never be accepted ends as `Rejected`.
    virtual void SignInWithToken(const std::string& accessToken, ServiceCompletion onFinished) = 0;

    /// Who signed in last, also in an earlier run.
    virtual std::optional<std::string> CurrentUser() const = 0;
};
} // namespace glimmerpot
