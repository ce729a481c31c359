#pragma once

#include "platform/core/DateTime.hpp"

/// The text forms of HTTP, whatever the locale.
namespace glimmerpot::HttpText
{
/// "Tue, 05 Mar 2024 10:20:30 GMT"
std::string FormatDate(DateTime utc);

/// Reads exactly that form; what follows the first "GMT" is ignored.
std::optional<DateTime> ParseDate(std::string_view text);

/// Percent-encodes all but letters and digits, so that the text stays one segment of an address.
std::string Escape(std::string_view text);
} // namespace glimmerpot::HttpText
