#include "platform/host/net/CurlTransfer.hpp"

#include "platform/host/net/WebAddress.hpp"

namespace glimmerpot
{
namespace
{
constexpr long MAX_REDIRECTS = 5;
} // namespace

CurlTransfer::CurlTransfer(HttpRequest request, IHttpClient::Completion onFinished)
    : m_request(std::move(request)), m_onFinished(std::move(onFinished))
{
    SetDestination();
    SetContent();
    curl_easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
    // A name look-up that hangs must hold up neither the time-out nor quitting.
    curl_easy_setopt(Handle(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(Handle(), CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.timeoutSeconds * 1000));
    curl_easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, &ReceiveBody);
    curl_easy_setopt(Handle(), CURLOPT_WRITEDATA, this);
}

/// Certificates are verified, as they are by default. A redirect may only lead to HTTPS, and a write follows none.
void CurlTransfer::SetDestination()
{
    const bool isLocal = WebAddress::IsLoopback(WebAddress::HostOf(m_request.url));
    curl_easy_setopt(Handle(), CURLOPT_URL, m_request.url.c_str());
    curl_easy_setopt(Handle(), CURLOPT_PROTOCOLS_STR, isLocal ? "http,https" : "https");
    curl_easy_setopt(Handle(), CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(Handle(), CURLOPT_FOLLOWLOCATION, m_request.method == HttpRequest::Method::Get ? 1L : 0L);
    curl_easy_setopt(Handle(), CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    if (isLocal)
        curl_easy_setopt(Handle(), CURLOPT_PROXY, "");
}

void CurlTransfer::SetContent()
{
    for (const auto& [name, value] : m_request.headers)
        m_headers.reset(curl_slist_append(m_headers.release(), (name + ": " + value).c_str()));
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, m_headers.get());
    if (m_request.method != HttpRequest::Method::Put)
        return;
    curl_easy_setopt(Handle(), CURLOPT_CUSTOMREQUEST, "PUT");
    curl_easy_setopt(Handle(), CURLOPT_POSTFIELDS, m_request.body.data());
    curl_easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
}

/// Nothing is read past the limit, so that a page without end cannot hold the request until its time-out. Only a
/// document can be too large. The page of an error is cut short instead, so that its status still tells a passing
/// failure from a document that will never fit.
std::size_t CurlTransfer::ReceiveBody(char* data, std::size_t size, std::size_t count, void* self)
{
    auto& transfer = *static_cast<CurlTransfer*>(self);
    std::string& body = transfer.m_response.body;
    const std::size_t given = size * count;
    const std::size_t room = transfer.m_request.maxResponseBytes - body.size();
    if (given <= room)
    {
        body.append(data, given);
        return given;
    }
    long status = 0;
    curl_easy_getinfo(transfer.Handle(), CURLINFO_RESPONSE_CODE, &status);
    transfer.m_isCutShort = status < 200 || status >= 300;
    if (transfer.m_isCutShort)
        body.append(data, room);
    // Less than was given ends the transfer.
    return 0;
}

void CurlTransfer::End(CURLcode code)
{
    if (code == CURLE_WRITE_ERROR && m_isCutShort)
        code = CURLE_OK;
    if (code != CURLE_OK)
    {
        m_response = {.error = code == CURLE_WRITE_ERROR            ? "the reply is too large"
                               : code == CURLE_UNSUPPORTED_PROTOCOL ? "only HTTPS may leave this machine"
                                                                    : curl_easy_strerror(code),
                      .isTooLarge = code == CURLE_WRITE_ERROR};
        return;
    }
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    m_response.status = static_cast<int>(status);
    if (!m_response.Succeeded())
        m_response.error = "HTTP status " + std::to_string(status);
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(Handle(), CURLH_HEADER, -1, header));)
        m_response.headers.emplace_back(header->name, header->value);
}
} // namespace glimmerpot
