#include "platform/host/services/AnalyticsFile.hpp"

#include "platform/core/Files.hpp"
#include "platform/scene/Time.hpp"

#include <fcntl.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace glimmerpot
{
namespace
{
std::string LineOf(std::string_view name, const AnalyticsParameterList& parameters)
{
    using Json = nlohmann::ordered_json;
    Json event{{"time", Time::UtcNow().ToIso() + 'Z'}, {"event", name}, {"parameters", Json::object()}};
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
    return event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}
} // namespace

AnalyticsFile::AnalyticsFile(ServiceSwitchboard& switchboard, std::string path)
    : m_path(std::move(path)), m_channel(switchboard, "analytics")
{
}

AnalyticsFile::~AnalyticsFile()
{
    m_channel.FinishUnanswered();
}

void AnalyticsFile::LogEvent(std::string_view name, const AnalyticsParameterList& parameters)
{
    const auto append = [this, line = LineOf(name, parameters)] {
        Append(line);
        return ServiceResult();
    };
    m_channel.Serve(append, [](const ServiceResult&) {});
    SignalEventLogged.Dispatch(name, parameters);
}

/// An event that cannot be written is lost in silence: nothing in the game depends on it.
void AnalyticsFile::Append(const std::string& line) const
{
    if (line.size() > MAX_FILE_BYTES)
        return;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_path, error);
    if (!error && size + line.size() > MAX_FILE_BYTES)
        std::filesystem::rename(m_path, m_path + ".1", error);
    const int file = Files::OpenRegular(m_path, O_WRONLY | O_APPEND | O_CREAT);
    if (file < 0)
        return;
    (void)!write(file, line.data(), line.size());
    close(file);
}
} // namespace glimmerpot
