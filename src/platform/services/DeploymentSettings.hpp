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
    /// `defaults` is a JSON object of texts, and names every setting there is. `source` says where it comes from.
    /// @throws std::runtime_error, naming `source`, when it is malformed.
    DeploymentSettings(std::string_view defaults, std::string source);

    /// Replaces some of the values by those of another such object.
    /// @throws std::runtime_error, naming `source`, when it is malformed or holds an unknown key.
    void Override(std::string_view json, const std::string& source);

    /// @throws std::out_of_range for a key that has no default.
    const std::string& Text(const std::string& key) const;
    /// Where the value in force comes from: the defaults or the last override that named the key.
    const std::string& SourceOf(const std::string& key) const;

    /// A web address without its closing slashes, ready for a path to be appended.
    std::string BaseUrl(const std::string& key) const;

private:
    std::map<std::string, std::string> m_values;
    std::string m_defaultsSource;
    /// Of the keys that an override named.
    std::map<std::string, std::string> m_overriddenBy;
};
} // namespace glimmerpot
