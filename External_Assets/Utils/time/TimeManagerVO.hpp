#pragma once

#include "External_Assets/Utils/time/TimerInfoVO.hpp"

namespace glimmerpot
{
/// The stored timers. An id stands in at most one of the two maps.
struct TimeManagerVO
{
    using Timers = std::map<std::string, TimerInfoVO, std::less<>>;

    Timers _ExpiredTimer;
    Timers _RunningTimer;

    void MapJson(JsonMapper& json)
    {
        json.Field("_ExpiredTimer", _ExpiredTimer);
        json.Field("_RunningTimer", _RunningTimer);
    }
};
} // namespace glimmerpot
