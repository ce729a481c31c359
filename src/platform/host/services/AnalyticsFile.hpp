#pragma once

#include "platform/core/Signal.hpp"
#include "platform/host/services/ServiceChannel.hpp"
#include "platform/services/IAnalytics.hpp"

namespace glimmerpot
{
/// The service "analytics": one line of JSON for each event. A full file becomes "<file>.1", replacing the last one.
class AnalyticsFile final : public IAnalytics
{
public:
    static constexpr std::size_t MAX_FILE_BYTES = 512 * 1024;

    AnalyticsFile(ServiceSwitchboard& switchboard, std::string path);
    ~AnalyticsFile() override;

    void LogEvent(std::string_view name, const AnalyticsParameterList& parameters) override;

    /// Every event as it is logged, whatever then becomes of it.
    Signal<std::string_view, const AnalyticsParameterList&> SignalEventLogged;

private:
    void Append(const std::string& line) const;

    std::string m_path;
    ServiceChannel m_channel;
};
} // namespace glimmerpot
