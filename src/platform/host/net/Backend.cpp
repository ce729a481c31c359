/*
 * Builds requests for JSON documents under a base URL and sorts the replies into found, missing,
 * rejected or failed.
 */
#include "platform/host/net/Backend.hpp"

namespace glimmerpot
{
namespace
{
constexpr int STATUS_NOT_FOUND = 404;
}

HttpRequest Backend::Get(std::string address) const
{
    HttpRequest request{.url = std::move(address), .headers = {{"Cache-Control", "no-cache"}}};
    // The added slash keeps the token from an address whose host merely begins with the same
    // characters as the backend's.
    if (!bearerToken.empty() && request.url.starts_with(url + '/'))
        request.headers.emplace_back("Authorization", "Bearer " + bearerToken);
    return request;
}

HttpRequest Backend::GetDocument(const std::string& path) const
{
    return Get(url + '/' + path + ".json");
}

HttpRequest Backend::PutDocument(const std::string& path, std::string json) const
{
    // Starting from the GET gives the write the same address and token header.
    HttpRequest request = GetDocument(path);
    request.method = HttpRequest::Method::Put;
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = std::move(json);
    return request;
}

CloudValue Backend::DocumentIn(const HttpResponse& response)
{
    if (response.Succeeded())
        return {.json = response.body};
    // A missing document is an empty value and not a fault.
    if (response.status == STATUS_NOT_FOUND)
        return {};
    if (response.isTooLarge)
        return {.result = {ServiceResult::Status::Rejected, response.error}};
    return {.result = ServiceResult::Fault(response.error)};
}
} // namespace glimmerpot
