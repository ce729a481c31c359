/*
 * Takes addresses apart with curl's URL parser and accepts HTTPS to any host, but plain HTTP only
 * to this machine.
 */
#include "platform/host/net/WebAddress.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>
#include <optional>

namespace glimmerpot::WebAddress
{
namespace
{
std::optional<std::string> PartOf(const std::string& url, CURLUPart part)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), &curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), part, &text, 0) != CURLUE_OK)
        return std::nullopt;
    // curl allocated the text, so it is copied and then released with curl_free.
    std::string value = text;
    curl_free(text);
    return value;
}
} // namespace

std::string HostOf(const std::string& url)
{
    // An address that cannot be parsed gives an empty host, which IsReachable turns down.
    return PartOf(url, CURLUPART_HOST).value_or("");
}

bool IsLoopback(const std::string& host)
{
    in_addr address{};
    // Only the first byte counts, so the whole 127 network is loopback.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    // curl leaves the brackets on an IPv6 host.
    return host == "localhost" || host == "[::1]";
}

bool IsReachable(const std::string& url)
{
    const std::string scheme = PartOf(url, CURLUPART_SCHEME).value_or("");
    const std::string host = HostOf(url);
    return !host.empty() && (scheme == "https" || (scheme == "http" && IsLoopback(host)));
}
} // namespace glimmerpot::WebAddress
