#pragma once

#include <string>

namespace glimmerpot
{
/// Remaining seconds as texts. Fractions are cut off, and a negative time gives an empty text.
class DateTimeHelper
{
public:
    DateTimeHelper() = delete;

    /// "04:05", and from an hour on "01:00:00".
    static std::string FormatTimeIntervalDigital(float secs);
    /// The parts that are not zero: "1h 2m 5s", "2h 5s".
    static std::string SimpleTimeFormat(float secs);
};
} // namespace glimmerpot
