#pragma once

#include "platform/services/ICloudDatabase.hpp"
#include "platform/services/IRemoteConfig.hpp"

namespace glimmerpot
{
class DataDirectory;

/// Remote configuration that is published as one JSON object, and keeps what it activated in the data directory.
/// A value that is not a JSON text counts as its own JSON, which spares the operators the escaping.
class StoredRemoteConfig final : public IRemoteConfig
{
public:
    /// Reads the published document; a missing one publishes nothing.
    using Fetch = std::function<void(ICloudDatabase::ReadCompletion)>;

    StoredRemoteConfig(const DataDirectory& directory, Fetch fetch);

    std::string GetValue(const std::string& key) const override;
    std::vector<std::string> Keys() const override;
    void SetDefaults(Values defaults) override;
    void FetchAndActivate(ServiceCompletion onFinished) override;

private:
    ServiceResult Activate(const std::string& document);
    Values InForce() const;

    const DataDirectory& m_directory;
    Fetch m_fetch;
    Values m_defaults;
    Values m_activated;
};
} // namespace glimmerpot
