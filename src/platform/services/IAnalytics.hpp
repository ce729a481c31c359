#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace glimmerpot
{
struct AnalyticsParameter
{
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameterList = std::vector<AnalyticsParameter>;

/// The outside analytics service. Nothing is heard back from it.
class IAnalytics
{
public:
    /// The names that the service itself gives to a player's level and to reaching a new one.
    static constexpr const char* LEVEL_PARAMETER = "level";
    static constexpr const char* LEVEL_UP_EVENT = "level_up";

    virtual ~IAnalytics() = default;

    virtual void LogEvent(std::string_view name, const AnalyticsParameterList& parameters) = 0;
};
} // namespace glimmerpot
