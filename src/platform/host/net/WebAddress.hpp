#pragma once

#include <string>

/// Addresses as the game's HTTP client reads them: by curl's own parser, so that a check sees the very host that a
/// request would go to.
namespace glimmerpot::WebAddress
{
/// The host of an absolute address; empty for anything else.
std::string HostOf(const std::string& url);

/// This computer, by name or by address.
bool IsLoopback(const std::string& host);

/// Whether the client sends requests there: HTTPS to any host, plain HTTP to this computer only.
bool IsReachable(const std::string& url);
} // namespace glimmerpot::WebAddress
