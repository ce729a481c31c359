/*
 * Looks up a reply header by name; the scan runs in stored order, so the first of several equal
 * names wins.
 */
#include "platform/services/IHttpClient.hpp"

#include <algorithm>
#include <cctype>

namespace glimmerpot
{
std::optional<std::string> HttpResponse::Header(std::string_view name) const
{
    // Taking unsigned char keeps bytes above 127 valid for std::tolower.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [candidate, value] : headers)
        if (std::ranges::equal(candidate, name, sameLetter))
            return value;
    return std::nullopt;
}
} // namespace glimmerpot
