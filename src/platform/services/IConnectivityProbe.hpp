#pragma once

#include "platform/services/IHttpClient.hpp"

namespace glimmerpot
{
/// Asks a server whether it is there. Its reply's date header tells the server time.
class IConnectivityProbe
{
public:
    virtual ~IConnectivityProbe() = default;

    virtual void Probe(const std::string& url, float timeoutSeconds, IHttpClient::Completion onFinished) = 0;

    /// The host that a probe of `url` asks, read as the request reads the address; empty when it names none.
    virtual std::string HostOf(const std::string& url) const = 0;
};
} // namespace glimmerpot
