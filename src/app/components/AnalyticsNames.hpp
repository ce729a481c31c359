/*
 * Holds the event and parameter names that the analytics code shares, so that a name is spelled in
 * one place. AnalyticsWrapper picks an event name here and pairs it with parameter names; some
 * payment parameters are spelled out there instead.
 */
#pragma once

namespace glimmerpot
{
struct AnalyticsEvents
{
    // AnalyticsWrapper::TrackLevelUp sends IAnalytics::LEVEL_UP_EVENT, so changing this text does
    // not rename that event.
    static constexpr const char* EventLevelUp = "level_up";
    static constexpr const char* EventRealPayment = "real_payment";
    static constexpr const char* EventPurchaseFailed = "purchase_failed";
    static constexpr const char* EventButtonClick = "button_click";
    static constexpr const char* EventScreenOpen = "screen_open";
    static constexpr const char* EventException = "exception";
};

struct AnalyticsParameters
{
    static constexpr const char* ParameterPlayerLevelProgress = "player_level_progress";
    // Names the level in AnalyticsWrapper::GetAnyEventProperies; events that go through
    // FirebaseTrack use IAnalytics::LEVEL_PARAMETER for it.
    static constexpr const char* ParameterLevel = "player_level";
    static constexpr const char* ParameterPlayerCredits = "player_credits";
    static constexpr const char* ParameterButtonName = "button_name";
    static constexpr const char* ParameterPlayerSession = "player_session";
    static constexpr const char* ParameterPlayerMinBet = "player_min_bet";
    static constexpr const char* ParameterPlayerMaxBet = "player_max_bet";
    static constexpr const char* ParameterScreenId = "screen_id";
    static constexpr const char* ParameterPlayerCurrentBet = "player_current_bet";
    static constexpr const char* ParameterTotalSpin = "player_total_spins";
    static constexpr const char* ParameterExceptionMessage = "exception_message";
    static constexpr const char* ParameterPurchaseTier = "purchase_tier";
    static constexpr const char* ParameterSessionDuration = "session_duration";
    static constexpr const char* ParameterTimeToFreeCoins = "time_to_free_coins";
    static constexpr const char* ParameterAppVersion = "app_version";
};
} // namespace glimmerpot
