#pragma once

#include "platform/storage/JsonMapper.hpp"

namespace glimmerpot
{
/// What belongs to this device and never leaves it. The field names are the stored keys.
struct NewGameStateVo
{
    bool IsSoundEnabled = true;
    bool IsMusicEnabled = true;
    bool IsNotificationsEnabled = true;
    bool IsPrivacyPolicyAccepted = false;
    std::int64_t CurrentSelectedBet = 0; ///< One bet for all machines.
    bool CanAutoSetbetOnStart = true;    ///< The next machine opened derives its bet from the balance.
    int LastNotificationDailyBonusId = 0;
    int LastNotificationLuckySpinBonusId = 300000;
    int AdsMetagameIndex = 0;
    int DoubleUpCounter = 0;
    int TrackCounter = 0;
    int ReadySpinCounter = 0;
    int FreeDoubleUsed = 0;
    int FreeQuadUsed = 0;
    int SessionCounter = 0; ///< Runs on this device that reached the game.

    void MapJson(JsonMapper& json)
    {
        json.Field("IsSoundEnabled", IsSoundEnabled);
        json.Field("IsMusicEnabled", IsMusicEnabled);
        json.Field("IsNotificationsEnabled", IsNotificationsEnabled);
        json.Field("IsPrivacyPolicyAccepted", IsPrivacyPolicyAccepted);
        json.Field("CurrentSelectedBet", CurrentSelectedBet);
        json.Field("CanAutoSetbetOnStart", CanAutoSetbetOnStart);
        json.Field("LastNotificationDailyBonusId", LastNotificationDailyBonusId);
        json.Field("LastNotificationLuckySpinBonusId", LastNotificationLuckySpinBonusId);
        json.Field("AdsMetagameIndex", AdsMetagameIndex);
        json.Field("DoubleUpCounter", DoubleUpCounter);
        json.Field("TrackCounter", TrackCounter);
        json.Field("ReadySpinCounter", ReadySpinCounter);
        json.Field("FreeDoubleUsed", FreeDoubleUsed);
        json.Field("FreeQuadUsed", FreeQuadUsed);
        json.Field("SessionCounter", SessionCounter);
    }
};
} // namespace glimmerpot
