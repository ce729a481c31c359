#pragma once

#include "platform/core/DateTime.hpp"
#include "platform/storage/JsonMapper.hpp"

namespace glimmerpot
{
/// One named countdown.
struct TimerInfoVO
{
    std::string _Id;
    DateTime _ExpirateDateTime = DateTime::Earliest(); ///< UTC.
    std::string _ExpirateDateTimeString;               ///< The same instant, for people who read the record.
    float _Duration = 0;                               ///< The seconds it was last started with.
    bool _IsExpired = false;

    void MapJson(JsonMapper& json)
    {
        json.Field("_Id", _Id);
        json.Field("_ExpirateDateTime", _ExpirateDateTime);
        json.Field("_ExpirateDateTimeString", _ExpirateDateTimeString);
        json.Field("_Duration", _Duration);
        json.Field("_IsExpired", _IsExpired);
    }
};
} // namespace glimmerpot
