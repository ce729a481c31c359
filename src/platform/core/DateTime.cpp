/*
 * Converts between calendar fields, ISO text and a count of microseconds. FromIso checks the fixed
 * part of the text against a shape, hands its numbers to FromCivil, then takes the fraction and
 * the zone off what is left. AddSeconds applies the zone and keeps the result between EARLIEST and
 * LATEST.
 */
#include "platform/core/DateTime.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace glimmerpot
{
namespace
{
constexpr std::int64_t EARLIEST = DateTime::Earliest().microseconds;
// The last microsecond of the year 9999.
constexpr std::int64_t LATEST = 253'402'300'799'999'999;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Whether `text` starts like `shape`, in which '0' stands for any digit.
bool StartsLike(std::string_view text, std::string_view shape)
{
    return text.size() >= shape.size() &&
           std::equal(shape.begin(), shape.end(), text.begin(),
                      [](char want, char have) { return want == '0' ? IsDigit(have) : want == have; });
}

// Expects digits throughout the stretch, which callers make sure of with StartsLike beforehand.
int NumberAt(std::string_view text, std::size_t start, std::size_t length)
{
    int number = 0;
    for (const char digit : text.substr(start, length))
        number = number * 10 + (digit - '0');
    return number;
}

/// Takes ".123" off the front of `text` and returns it in microseconds.
int TakeFraction(std::string_view& text)
{
    int fraction = 0;
    // A dot with no digit after it stays in the text, where ZoneSeconds then refuses it.
    if (!StartsLike(text, ".0"))
        return fraction;
    text.remove_prefix(1);
    // ".25" gives 2 * 100000 + 5 * 10000 = 250000. After six digits the weight is 0, so further
    // digits are consumed but add nothing.
    for (int weight = 100'000; StartsLike(text, "0"); weight /= 10, text.remove_prefix(1))
        fraction += weight * (text.front() - '0');
    return fraction;
}

std::optional<int> ZoneSeconds(std::string_view zone)
{
    if (zone.empty() || zone == "Z")
        return 0;
    if (zone.size() != 6 || !(StartsLike(zone, "+00:00") || StartsLike(zone, "-00:00")))
        return std::nullopt;
    // "-01:30" gives -60 * (1 * 60 + 30) = -5400.
    return (zone.front() == '-' ? -60 : 60) * (NumberAt(zone, 1, 2) * 60 + NumberAt(zone, 4, 2));
}
} // namespace

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second)
{
    namespace chrono = std::chrono;
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const auto date = chrono::year(year) / month / day;
    // The ranges above let 31 April through; this check knows month lengths and leap years.
    if (!date.ok())
        return std::nullopt;
    const auto moment = chrono::sys_days(date) + chrono::seconds((hour * 60 + minute) * 60 + second);
    return DateTime{chrono::microseconds(moment.time_since_epoch()).count()};
}

std::optional<DateTime> DateTime::FromIso(std::string_view text)
{
    constexpr std::string_view SHAPE = "0000-00-00T00:00:00";
    if (!StartsLike(text, SHAPE))
        return std::nullopt;
    const auto civil = FromCivil(NumberAt(text, 0, 4), NumberAt(text, 5, 2), NumberAt(text, 8, 2),
                                 NumberAt(text, 11, 2), NumberAt(text, 14, 2), NumberAt(text, 17, 2));
    text.remove_prefix(SHAPE.size());
    const int fraction = TakeFraction(text);
    const auto zone = ZoneSeconds(text);
    if (!civil || !zone)
        return std::nullopt;
    // Local time runs ahead of UTC by the offset, so it is subtracted: 18:30 at +01:00 is 17:30
    // UTC.
    return DateTime{civil->microseconds + fraction}.AddSeconds(-*zone);
}

std::string DateTime::ToIso() const
{
    namespace chrono = std::chrono;
    const chrono::sys_time<chrono::microseconds> moment{chrono::microseconds(microseconds)};
    // Rounds towards the past, so that the time of day is not negative before 1970: -1 microsecond
    // becomes 23:59:59.999999 on 1969-12-31.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    const auto fraction = time.subseconds().count();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), fraction ? fmt::format(".{:06}", fraction) : "");
}

DateTime DateTime::AddSeconds(double seconds) const
{
    // Longer than the whole span from year 1 to 9999, about 3.2e11 seconds, so bounding changes no
    // result, yet small enough that the microseconds fit in 64 bits.
    constexpr double ALL_OF_TIME = 4e11;
    const double bounded = std::isnan(seconds) ? 0 : std::clamp(seconds, -ALL_OF_TIME, ALL_OF_TIME);
    return {std::clamp<std::int64_t>(microseconds + std::llround(bounded * 1e6), EARLIEST, LATEST)};
}
} // namespace glimmerpot
