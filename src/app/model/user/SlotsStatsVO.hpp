#pragma once

#include "platform/storage/JsonMapper.hpp"

namespace glimmerpot
{
/// The paid spins on one machine.
struct SlotsStatsVO
{
    std::string SlotId;
    std::int64_t Spins = 0;

    void MapJson(JsonMapper& json)
    {
        json.Field("SlotId", SlotId);
        json.Field("Spins", Spins);
    }
};
} // namespace glimmerpot
