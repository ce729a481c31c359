/*
 * Probes an address with a GET under the caller's time-out and hands the reply to the completion
 * unjudged.
 */
#pragma once

#include "platform/host/net/Backend.hpp"
#include "platform/host/net/WebAddress.hpp"
#include "platform/services/IConnectivityProbe.hpp"

namespace glimmerpot
{
class HttpProbe final : public IConnectivityProbe
{
public:
    HttpProbe(IHttpClient& http, Backend backend) : m_http(http), m_backend(std::move(backend)) {}

    void Probe(const std::string& url, float timeoutSeconds, IHttpClient::Completion onFinished) override
    {
        // Backend::Get asks caches for a fresh reply.
        HttpRequest request = m_backend.Get(url);
        request.timeoutSeconds = timeoutSeconds;
        m_http.Send(std::move(request), std::move(onFinished));
    }

    std::string HostOf(const std::string& url) const override { return WebAddress::HostOf(url); }

private:
    // Borrowed, so the client must outlive the probe.
    IHttpClient& m_http;
    Backend m_backend;
};
} // namespace glimmerpot
