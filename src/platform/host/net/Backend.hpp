#pragma once

#include "platform/services/ICloudDatabase.hpp"
#include "platform/services/IHttpClient.hpp"

namespace glimmerpot
{
/// A web server or object store that holds the deployment's JSON documents.
struct Backend
{
    /// Without a closing slash.
    std::string url;
    std::string bearerToken;

    /// A GET of any address. The token goes along only to the backend itself.
    HttpRequest Get(std::string address) const;

    HttpRequest GetDocument(const std::string& path) const;
    HttpRequest PutDocument(const std::string& path, std::string json) const;

    /// Tells a document that is missing from a request that failed, and one that will never fit from one that may
    /// come through when asked again.
    static CloudValue DocumentIn(const HttpResponse& response);
};
} // namespace glimmerpot
