#include "platform/host/services/EmbeddedProbe.hpp"

#include "platform/host/net/WebAddress.hpp"
#include "platform/scene/Time.hpp"
#include "platform/services/HttpText.hpp"

namespace glimmerpot
{
namespace
{
constexpr int STATUS_NO_CONTENT = 204;
constexpr const char* NO_CONNECTION = "no connection";
} // namespace

EmbeddedProbe::EmbeddedProbe(ServiceSwitchboard& switchboard)
    : m_channel(switchboard, "connectivity", {"offline", "dateless"})
{
}

void EmbeddedProbe::Probe(const std::string&, float, IHttpClient::Completion onFinished)
{
    m_channel.Serve(
        HttpResponse{.error = NO_CONNECTION}, [this] { return Reply(); }, std::move(onFinished));
}

/// As the HTTP probe would read it, so that the log names the same host with or without a backend.
std::string EmbeddedProbe::HostOf(const std::string& url) const
{
    return WebAddress::HostOf(url);
}

HttpResponse EmbeddedProbe::Reply() const
{
    if (m_channel.InMode("offline"))
        return {.error = NO_CONNECTION};
    if (m_channel.InMode("dateless"))
        return {.status = STATUS_NO_CONTENT};
    return {.status = STATUS_NO_CONTENT, .headers = {{"Date", HttpText::FormatDate(Time::UtcNow())}}};
}
} // namespace glimmerpot
