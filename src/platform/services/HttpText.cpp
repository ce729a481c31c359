/*
 * Writes and reads HTTP dates and percent-encodes text. ParseDate relies on FormatDate as its
 * check, so a change to the written form also changes what is accepted.
 */
#include "platform/services/HttpText.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <fmt/core.h>

namespace glimmerpot::HttpText
{
namespace
{
// Indexed by tm_wday and tm_mon, which both count from 0; names from strftime would follow the
// locale.
constexpr std::array<std::string_view, 7> DAYS{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
} // namespace

std::string FormatDate(DateTime utc)
{
    const std::time_t seconds = utc.microseconds / 1'000'000;
    std::tm date{};
    gmtime_r(&seconds, &date);
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", DAYS[date.tm_wday], date.tm_mday,
                       MONTHS[date.tm_mon], date.tm_year + 1900, date.tm_hour, date.tm_min, date.tm_sec);
}

/// Reads leniently and accepts what is written back the same, which also checks the day of the week.
std::optional<DateTime> ParseDate(std::string_view text)
{
    const std::string candidate = std::string(text.substr(0, text.find("GMT"))) + "GMT";
    std::array<char, 4> monthName{};
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // The weekday is skipped and not counted, hence six fields. The month needs its fourth char
    // for the closing zero.
    if (std::sscanf(candidate.c_str(), "%*3s, %2d %3s %4d %2d:%2d:%2d", &day, monthName.data(), &year, &hour, &minute,
                    &second) != 6)
        return std::nullopt;
    // "Mar" is at index 2 and gives 3. An unknown name gives 13 and cannot match the text written
    // back.
    const auto month = static_cast<int>(std::ranges::find(MONTHS, monthName.data()) - MONTHS.begin()) + 1;
    const std::optional<DateTime> date = DateTime::FromCivil(year, month, day, hour, minute, second);
    return date && FormatDate(*date) == candidate ? date : std::nullopt;
}

std::string Escape(std::string_view text)
{
    std::string escaped;
    // Works on bytes, unsigned so that those above 127 print as two digits: a slash becomes "%2F",
    // and a UTF-8 "é" becomes "%C3%A9".
    for (const unsigned char byte : text)
    {
        const bool isPlain =
            (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
        escaped += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}
} // namespace glimmerpot::HttpText
