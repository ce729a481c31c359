#pragma once

#include "platform/services/ServiceResult.hpp"

#include <map>
#include <vector>

namespace glimmerpot
{
/// Values that the operators can change without a new build.
class IRemoteConfig
{
public:
    using Values = std::map<std::string, std::string>;

    virtual ~IRemoteConfig() = default;

    /// The activated value (activation survives a restart), else the default, else an empty text.
    virtual std::string GetValue(const std::string& key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;

    virtual void SetDefaults(Values defaults) = 0;

    /// A failed fetch leaves the activated values as they are.
    virtual void FetchAndActivate(ServiceCompletion onFinished) = 0;
};
} // namespace glimmerpot
