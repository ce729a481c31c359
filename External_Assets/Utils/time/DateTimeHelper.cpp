#include "External_Assets/Utils/time/DateTimeHelper.hpp"

#include "External_Assets/Utils/MathHelper.hpp"

#include <fmt/format.h>

namespace glimmerpot
{
namespace
{
struct Interval
{
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

Interval Split(float secs)
{
    const std::int64_t whole = MathHelper::Truncate(secs);
    return {whole / 3600, whole / 60 % 60, whole % 60};
}
} // namespace

std::string DateTimeHelper::FormatTimeIntervalDigital(float secs)
{
    if (secs < 0)
        return {};
    const auto [hours, minutes, seconds] = Split(secs);
    return hours == 0 ? fmt::format("{:02}:{:02}", minutes, seconds)
                      : fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

std::string DateTimeHelper::SimpleTimeFormat(float secs)
{
    const auto [hours, minutes, seconds] = Split(secs);
    std::string text;
    for (const auto& [amount, letter] : {std::pair{hours, 'h'}, {minutes, 'm'}, {seconds, 's'}})
    {
        if (amount > 0)
            text += fmt::format("{}{}{}", text.empty() ? "" : " ", amount, letter);
    }
    return text;
}
} // namespace glimmerpot
