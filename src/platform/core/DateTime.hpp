#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glimmerpot
{
/// A moment on the calendar, to the microsecond, without a time zone.
struct DateTime
{
    /// Since the start of 1970.
    std::int64_t microseconds = 0;

    /// The start of the year 1, which stored records use for "never".
    static constexpr DateTime Earliest() { return {-62'135'596'800'000'000}; }
    /// None for a date or time that does not exist.
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    /// Reads "2026-12-24T18:30:00", with an optional fraction and an optional "Z" or "+01:00" (converted to UTC).
    static std::optional<DateTime> FromIso(std::string_view text);

    /// "2026-12-24T18:30:00", followed by the fraction when there is one.
    std::string ToIso() const;
    /// Stays within the years 1 to 9999.
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const
    {
        return static_cast<double>(microseconds - earlier.microseconds) / 1e6;
    }

    auto operator<=>(const DateTime&) const = default;
};
} // namespace glimmerpot
