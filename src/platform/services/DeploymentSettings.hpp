#pragma once

#include <map>
#include <string>
#include <string_view>

namespace glimmerpot
{
/// The values that differ between deployments: addresses, keys and the like. See docs/settings.md.
class DeploymentSettings
{
public:
    /// `defaults` is a JSON object of texts, and names every setting there is.
    explicit DeploymentSettings(std::string_view defaults);

    /// Replaces some of the values by those of another such object.
    /// @throws std::runtime_error, naming `source`, when it is malformed or holds an unknown key.
    void Override(std::string_view json, std::string_view source);

    /// @throws std::out_of_range for a key that has no default.
    const std::string& Text(const std::string& key) const;

    /// A web address without its closing slashes, ready for a path to be appended.
    std::string BaseUrl(const std::string& key) const;

private:
    std::map<std::string, std::string> m_values;
};
} // namespace glimmerpot
