#pragma once

#include "platform/storage/JsonMapper.hpp"

namespace glimmerpot
{
/// One level of one piggy bank. Its amounts are in units of the piggy table's value at the player's level.
struct PiggyDefinition
{
    std::string GameProductId; ///< The product that breaks this piggy.
    int PiggyLevel = 0;
    std::int64_t StartCredits = 0;
    std::int64_t CapCredits = 0;
    float StartPercent = 0; ///< The share of a bet that goes in at the start amount.
    float CapPercent = 0;   ///< The share just below the cap.
    int TimeToLevelUpAfterCapSecs = 0;

    /// A definition that comes from a stored profile is used only when this holds.
    bool IsDefinedCorrectly() const
    {
        return !GameProductId.empty() && PiggyLevel > 0 && CapCredits > 0 && StartCredits < CapCredits;
    }

    void MapJson(JsonMapper& json)
    {
        json.Field("GameProductId", GameProductId);
        json.Field("PiggyLevel", PiggyLevel);
        json.Field("StartCredits", StartCredits);
        json.Field("CapCredits", CapCredits);
        json.Field("StartPercent", StartPercent);
        json.Field("CapPercent", CapPercent);
        json.Field("TimeToLevelUpAfterCapSecs", TimeToLevelUpAfterCapSecs);
    }
};
} // namespace glimmerpot
