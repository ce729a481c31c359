/*
 * Serves configuration values from two layers: those activated from a published JSON object, and
 * defaults beneath them. A fetch parses the published document, writes it to the data directory if
 * its values changed, and then puts it in force. The next start reads that file back, so activated
 * values hold before any fetch.
 */
#include "platform/host/services/StoredRemoteConfig.hpp"

#include "platform/storage/DataDirectory.hpp"

#include <nlohmann/json.hpp>

namespace glimmerpot
{
namespace
{
constexpr std::string_view ACTIVATED_FILE = "remote-config-activated.json";
constexpr const char* NOTHING_PUBLISHED = "{}";
constexpr int MAX_DEPTH = 32;

std::optional<IRemoteConfig::Values> Parse(const std::string& text)
{
    const auto shallow = [](int depth, auto, auto&) { return depth <= MAX_DEPTH; };
    // The last argument turns off exceptions: bad JSON gives a discarded value, which is not an
    // object and so ends as nullopt. Anything the callback refuses for its depth is left out.
    const auto document = nlohmann::json::parse(text, shallow, false);
    if (!document.is_object())
        return std::nullopt;
    IRemoteConfig::Values values;
    // Strings lose their quotes and everything else stays JSON text: {"a": "x", "b": [1, 2]} gives
    // a = x and b = [1,2].
    for (const auto& [key, value] : document.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}
} // namespace

StoredRemoteConfig::StoredRemoteConfig(const DataDirectory& directory, Fetch fetch)
    : m_directory(directory), m_fetch(std::move(fetch)),
      m_activated(Parse(directory.Read(ACTIVATED_FILE).value_or(NOTHING_PUBLISHED)).value_or(Values()))
{
}

std::string StoredRemoteConfig::GetValue(const std::string& key) const
{
    // The lookup runs on a temporary copy, so an unknown key yields an empty string and adds
    // nothing to the members.
    return InForce()[key];
}

std::vector<std::string> StoredRemoteConfig::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : InForce())
        keys.push_back(key);
    return keys;
}

void StoredRemoteConfig::SetDefaults(Values defaults)
{
    m_defaults = std::move(defaults);
}

void StoredRemoteConfig::FetchAndActivate(ServiceCompletion onFinished)
{
    // The callback holds this object's address, so the object must live until the fetch has
    // answered. A completed read without a document activates "{}", which drops all activated
    // values.
    m_fetch([this, onFinished = std::move(onFinished)](const CloudValue& published) {
        onFinished(published.result.Completed() ? Activate(published.json.value_or(NOTHING_PUBLISHED))
                                                : published.result);
    });
}

ServiceResult StoredRemoteConfig::Activate(const std::string& document)
{
    std::optional<Values> values = Parse(document);
    if (!values)
        return ServiceResult::Fault("the published configuration is not a JSON object");
    // Written before the member changes, so if the write throws, the old values stay in force.
    if (*values != m_activated)
        m_directory.Write(ACTIVATED_FILE, document);
    m_activated = std::move(*values);
    return {};
}

IRemoteConfig::Values StoredRemoteConfig::InForce() const
{
    Values values = m_activated;
    // insert skips keys that are already there, so an activated value wins over its default.
    values.insert(m_defaults.begin(), m_defaults.end());
    return values;
}
} // namespace glimmerpot
