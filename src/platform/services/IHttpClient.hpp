#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glimmerpot
{
/// Names and values, in the order sent.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest
{
    enum class Method
    {
        Get,
        Put
    };

    std::string url;
    Method method = Method::Get;
    HttpHeaders headers{};
    std::string body{};
    float timeoutSeconds = 10;
    /// Nothing past it is read: a longer document fails the request, and the page of an error is cut short here.
    std::size_t maxResponseBytes = std::size_t{4} << 20;
};

struct HttpResponse
{
    /// 0 when no complete reply arrived; `error` then tells why.
    int status = 0;
    std::string error{};
    HttpHeaders headers{};
    std::string body{};
    /// The request failed on its `maxResponseBytes`, so asking again will not help.
    bool isTooLarge = false;

    bool Succeeded() const { return status >= 200 && status < 300; }

    /// Names match without regard to case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// Speaks verified HTTPS to anyone and plain HTTP to this machine only.
class IHttpClient
{
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~IHttpClient() = default;

    /// Returns at once. `onFinished` runs on the main thread in a later frame, whatever the outcome.
    virtual void Send(HttpRequest request, Completion onFinished) = 0;
};
} // namespace glimmerpot
