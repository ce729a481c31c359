#pragma once

#include "app/model/server/ServerCrossPromoItemVO.hpp"
#include "platform/storage/Json.hpp"

namespace glimmerpot
{
/// What the operators can steer without a new build. The field names are the delivered keys.
struct ServerConfingVO
{
    int Version = 0;
    int BrainType = 1; ///< 3 forces that brain; anything else leaves the choice to the game.
    std::vector<ServerCrossPromoItemVO> CrossPromoItems;
    int CrossPromoMinSessionsAfterReward = 10;
    bool CrossPromoEnabled = false;

    std::string ToJsonString() const { return Json::Write(*this); }

    void MapJson(JsonMapper& json)
    {
        json.Field("Version", Version);
        json.Field("BrainType", BrainType);
        json.Field("CrossPromoItems", CrossPromoItems);
        json.Field("CrossPromoMinSessionsAfterReward", CrossPromoMinSessionsAfterReward);
        json.Field("CrossPromoEnabled", CrossPromoEnabled);
    }
};
} // namespace glimmerpot
