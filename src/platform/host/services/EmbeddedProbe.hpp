#pragma once

#include "platform/host/services/ServiceChannel.hpp"
#include "platform/services/IConnectivityProbe.hpp"

namespace glimmerpot
{
/// The service "connectivity": a server that is always there and whose clock is the device's. Mode "offline" is
/// another word for "fail"; in mode "dateless" replies carry no date.
class EmbeddedProbe final : public IConnectivityProbe
{
public:
    explicit EmbeddedProbe(ServiceSwitchboard& switchboard);

    void Probe(const std::string& url, float timeoutSeconds, IHttpClient::Completion onFinished) override;
    std::string HostOf(const std::string& url) const override;

private:
    HttpResponse Reply() const;

    ServiceChannel m_channel;
};
} // namespace glimmerpot
