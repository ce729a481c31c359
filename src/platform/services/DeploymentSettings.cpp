/*
 * Holds a flat table of text settings, filled from the defaults and then changed by overrides, and
 * remembers for each overridden key which source set it last. Both kinds of input go through
 * Parse, which turns JSON errors into messages that name the source.
 */
#include "platform/services/DeploymentSettings.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace glimmerpot
{
namespace
{
/// Messages give places and keys but never values, since some of those are secrets.
std::map<std::string, std::string> Parse(std::string_view json, std::string_view source)
{
    try
    {
        return nlohmann::json::parse(json).get<std::map<std::string, std::string>>();
    }
    catch (const nlohmann::json::parse_error& error)
    {
        throw std::runtime_error(fmt::format("{}: malformed JSON at byte {}", source, error.byte));
    }
    catch (const nlohmann::json::exception&)
    {
        throw std::runtime_error(fmt::format("{}: expected one JSON object whose values are all texts", source));
    }
}
} // namespace

// Members are initialised in the order of their declaration, so Parse reads `source` before it is
// moved from.
DeploymentSettings::DeploymentSettings(std::string_view defaults, std::string source)
    : m_values(Parse(defaults, source)), m_defaultsSource(std::move(source))
{
}

void DeploymentSettings::Override(std::string_view json, const std::string& source)
{
    for (auto& [key, value] : Parse(json, source))
    {
        if (!m_values.contains(key))
            throw std::runtime_error(fmt::format("{}: there is no setting \"{}\"", source, key));
        m_values[key] = std::move(value);
        m_overriddenBy[key] = source;
    }
}

const std::string& DeploymentSettings::Text(const std::string& key) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end())
        throw std::out_of_range(fmt::format("There is no setting \"{}\"", key));
    return found->second;
}

const std::string& DeploymentSettings::SourceOf(const std::string& key) const
{
    const auto found = m_overriddenBy.find(key);
    return found == m_overriddenBy.end() ? m_defaultsSource : found->second;
}

std::string DeploymentSettings::BaseUrl(const std::string& key) const
{
    const std::string& url = Text(key);
    // "a/b//" is cut to "a/b". For nothing but slashes npos + 1 is 0, which leaves the empty text.
    return url.substr(0, url.find_last_not_of('/') + 1);
}
} // namespace glimmerpot
