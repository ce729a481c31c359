#pragma once

#include "platform/services/IHttpClient.hpp"

#include <curl/curl.h>
#include <memory>

namespace glimmerpot
{
/// One request as a curl handle, and the reply as it comes in.
class CurlTransfer
{
public:
    CurlTransfer(HttpRequest request, IHttpClient::Completion onFinished);

    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Handle() const { return m_handle.get(); }

    /// Records how the transfer ended.
    void End(CURLcode code);
    void Deliver() const { m_onFinished(m_response); }

private:
    void SetDestination();
    void SetContent();
    static std::size_t ReceiveBody(char* data, std::size_t size, std::size_t count, void* self);

    HttpRequest m_request;
    HttpResponse m_response;
    IHttpClient::Completion m_onFinished;
    /// An error page reached the limit, and the rest of it was not read.
    bool m_isCutShort = false;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), &curl_easy_cleanup};
};
} // namespace glimmerpot
