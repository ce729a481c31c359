/*
 * Collects the player's level, credits, bets and session data into the parameter list for
 * analytics. `Common` guards the gathering and returns an empty list if there is no user, the
 * profile is not initialized or a gathering is already under way.
 */
#include "app/components/PlayerParameters.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "app/SettingsConstants.hpp"
#include "app/components/AnalyticsNames.hpp"
#include "app/components/LuckyWheelButtonScript.hpp"
#include "app/model/GameModel.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserModel.hpp"

#include <cmath>

namespace glimmerpot::PlayerParameters
{
namespace
{
using Names = AnalyticsParameters;

/// Gathering may itself report an error, and that report must not gather again.
struct Gathering
{
    bool isUnderWay = false;
};

AnalyticsParameter Integer(const char* name, auto value)
{
    // The cast drops fractions, so 12.9 seconds of a session are reported as 12.
    return {name, static_cast<std::int64_t>(value)};
}

AnalyticsParameterList Gather(const UserProfileVo& profile, const char* levelName, double sessionSeconds)
{
    const int level = profile.PlayerLevel;
    return {
        Integer(levelName, level),
        {Names::ParameterPlayerLevelProgress, double{LevelWithProgress(level, ProfileHelper::GetLevelProgress())}},
        Integer(Names::ParameterPlayerCredits, profile.SoftCurrency),
        Integer(Names::ParameterPlayerSession, profile.SessionCounter),
        Integer(Names::ParameterPlayerMinBet, ProfileHelper::GetMinBetByPlayerLevel(level)),
        Integer(Names::ParameterPlayerMaxBet, ProfileHelper::GetMaxBetByPlayerLevel(level)),
        Integer(Names::ParameterPlayerCurrentBet, GameModel::Instance()._GameStateVo.CurrentSelectedBet),
        Integer(Names::ParameterTotalSpin, ProfileHelper::GetTotalSpins()),
        Integer(Names::ParameterPurchaseTier, ProfileHelper::GetCurrentPurchaseTier()),
        Integer(Names::ParameterTimeToFreeCoins, MathHelper::Truncate(LuckyWheelButtonScript::GetLuckyTimerFloat())),
        Integer(Names::ParameterSessionDuration, sessionSeconds),
        Integer(Names::ParameterAppVersion, SettingsConstants::APP_VERSION()),
    };
}
} // namespace

AnalyticsParameterList Common(const char* levelName, double sessionSeconds)
{
    const UserModel* user = UserModel::Find();
    bool& isGathering = PerRun<Gathering>().isUnderWay;
    // The exchange stands last, so the flag is set only when gathering really begins. Set on one
    // of the other early returns, it would stay set and block every later call.
    if (!user || !user->_isProfileInitialized || std::exchange(isGathering, true))
        return {};
    AnalyticsParameterList parameters = Gather(user->UserProfileVo, levelName, sessionSeconds);
    isGathering = false;
    return parameters;
}

/// Rounds twice, on whole numbers, so that a half is exactly a half.
float LevelWithProgress(int level, float progress)
{
    constexpr double SEVEN_DIGITS = 1e7;
    constexpr double FOUR_DECIMALS = 1e4;
    // For level 12 and progress 0.34565 the loop stops at a scale of 100000. The float sum, which
    // may lie just below the half, becomes the whole number 1234565, then 123456.5, which rounds
    // up to give 12.3457.
    const double sum = static_cast<float>(level) + progress;
    double scale = SEVEN_DIGITS;
    while (scale > 1 && sum * scale >= SEVEN_DIGITS)
        scale /= 10;
    return static_cast<float>(std::round(std::nearbyint(sum * scale) * FOUR_DECIMALS / scale) / FOUR_DECIMALS);
}

std::int64_t Balance()
{
    // Gives 0 without a user, but unlike `Common` does not ask whether the profile is initialized.
    const UserModel* user = UserModel::Find();
    return user ? user->UserProfileVo.SoftCurrency : 0;
}
} // namespace glimmerpot::PlayerParameters
