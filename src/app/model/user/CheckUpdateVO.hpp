#pragma once

#include "platform/storage/JsonMapper.hpp"

namespace glimmerpot
{
/// Whether the player was asked to update, and from which version.
struct CheckUpdateVO
{
    bool _RewardedUpdate = false; ///< An update was requested and its reward is still due.
    int _OldVersion = 0;

    void MapJson(JsonMapper& json)
    {
        json.Field("_RewardedUpdate", _RewardedUpdate);
        json.Field("_OldVersion", _OldVersion);
    }
};
} // namespace glimmerpot
