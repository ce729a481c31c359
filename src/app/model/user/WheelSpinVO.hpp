#pragma once

#include "platform/storage/JsonMapper.hpp"

namespace glimmerpot
{
enum class WheelType
{
    SPIN,
    RESPIN,
    DEAL_OF_FUN,
};

/// A spin of a wheel of fortune that the player has earned or bought and not yet collected.
struct WheelSpinVO
{
    WheelType Type = WheelType::SPIN;
    std::string GameProductId;
    std::vector<std::int64_t> Prizes; ///< By segment id, from 1.
    int WinId = 0;                    ///< 0 until the segment is drawn.
    bool IsCounted = false;           ///< The wheel has been seen to stop, and `SpinCollected` includes it.

    bool IsPaid() const { return Type != WheelType::SPIN; }
    bool HasSegment(int id) const { return id >= 1 && id <= std::ssize(Prizes); }
    std::int64_t PrizeOf(int id) const { return HasSegment(id) ? Prizes[id - 1] : 0; }

    void MapJson(JsonMapper& json)
    {
        json.Field("Type", Type);
        json.Field("GameProductId", GameProductId);
        json.Field("Prizes", Prizes);
        json.Field("WinId", WinId);
        json.Field("IsCounted", IsCounted);
    }
};
} // namespace glimmerpot
