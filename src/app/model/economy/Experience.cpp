/*
 * Turns experience into player levels and the rewards they bring. AddExperience books the gain and
 * hands over to RecountLevelUp, which climbs as many levels as the gain fills, adds their reward
 * to the owed coins in the profile and merges the result into the per-run LastLevelUpInfo. What a
 * level costs comes from a fixed override if there is one, or else from a power curve.
 */
#include "app/model/ProfileHelper.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/extensions/ListExtensions.hpp"
#include "app/definitions/BetsConfigVo.hpp"
#include "app/definitions/LevelExpDefinition.hpp"
#include "app/definitions/LevelProgressIntervalVo.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/PerRun.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace glimmerpot
{
namespace
{
double Logarithm(double value, double base)
{
    return std::log(value) / std::log(base);
}

/// A power curve from the anchor level to four top bets at the bet table's last level.
/// The order of the operations decides the last digit; keep it.
std::int64_t ExperienceOnCurve(int level)
{
    constexpr double BASE = AllDefinitions::LEVEL_BASE_BET;
    constexpr double ANCHOR_LEVEL = AllDefinitions::LEVEL_CUSTOM_LEVEL;
    constexpr double ANCHOR_BET = AllDefinitions::LEVEL_CUSTOM_BET;
    constexpr double ANCHOR_EXPERIENCE = AllDefinitions::LEVEL_BET_MULTIPLIKATOR * ANCHOR_BET;

    // The default slot's table must have a row here, and the top bet of its last row must differ
    // from the anchor bet, or the division by stepsToTop below has no meaning.
    const BetsConfigVo& top = AllDefinitions::GetBetsConfigList(BetsConfigDefinitionVo::DEFAULT_SLOT_ID).back();
    const double stepsToTop = Logarithm(static_cast<double>(top.MaxBet) / ANCHOR_BET, BASE);
    const double levelRatioPerStep = std::pow(static_cast<double>(top.Level) / ANCHOR_LEVEL, 1 / stepsToTop);
    // At the anchor level the ratio is 1, so steps is 0 and the result is the anchor experience.
    // At the table's last level steps equals stepsToTop, so the power gives top.MaxBet /
    // ANCHOR_BET and the result is the multiplier times top.MaxBet.
    const double steps = Logarithm(level / ANCHOR_LEVEL, levelRatioPerStep);
    return MathHelper::Truncate(std::pow(BASE, steps) * ANCHOR_EXPERIENCE);
}

/// Spends the gathered experience on as many levels as it fills.
LevelUpVo ClimbLevels(UserProfileVo& profile)
{
    LevelUpVo climb;
    std::int64_t need = ProfileHelper::GetExperienceNeedForNextLevel(profile.PlayerLevel);
    // With 250 gathered and needs of 100 and then 120, the player climbs two levels and keeps 30.
    // The level limit stops the increment below from overflowing.
    while (profile.ExperienceCurrentLevel >= need && profile.PlayerLevel < std::numeric_limits<int>::max())
    {
        profile.ExperienceCurrentLevel -= need;
        const int level = ++profile.PlayerLevel;
        climb.IsLevelUp = true;
        climb.Levels.push_back(level);
        // The reward belongs to the level just reached, not to the one left behind.
        climb.LevelUpReward =
            MathHelper::SaturatingAdd(climb.LevelUpReward, ProfileHelper::GetLevelUpRewardByPlayerLevel(level));
        need = ProfileHelper::GetExperienceNeedForNextLevel(level);
    }
    return climb;
}

/// A level-up that still waits to be shown keeps its reward, and its popup if it had earned one.
void Record(LevelUpVo climb, LevelUpVo& last)
{
    // IsLevelUp marks a result that still waits. Once it is lowered, the next climb replaces the
    // whole record.
    if (!last.IsLevelUp)
    {
        // Read before the record is overwritten: levels left from an earlier climb show that this
        // one is not the first.
        climb.IsFirstLevelUpThisSession = last.Levels.empty();
        last = std::move(climb);
        return;
    }
    last.Levels.insert(last.Levels.end(), climb.Levels.begin(), climb.Levels.end());
    last.LevelUpReward = MathHelper::SaturatingAdd(last.LevelUpReward, climb.LevelUpReward);
    // Quiet only if both climbs are, so a waiting popup is not lost to a quiet climb that follows
    // it.
    last.IsQuietLevelUp = last.IsQuietLevelUp && climb.IsQuietLevelUp;
}
} // namespace

LevelUpVo& ProfileHelper::LastLevelUpInfo()
{
    return PerRun<LevelUpVo>();
}

std::int64_t ProfileHelper::GetExperienceNeedForNextLevel(int currentPlayerLevel)
{
    // Levels beyond the last defined one cost as much as that one, so climbing can go on past it.
    const int level = std::clamp(currentPlayerLevel, 0, AllDefinitions::MAX_PLAYER_LEVEL_DEFINED);
    const auto* fixed = FindBy(AllDefinitions::GetLevelExperienceOverrideList(), &LevelExpDefinition::Level, level);
    return fixed ? fixed->ExperienceNeeded : ExperienceOnCurve(level);
}

float ProfileHelper::GetLevelProgress()
{
    return static_cast<float>(Profile().ExperienceCurrentLevel) /
           static_cast<float>(GetExperienceNeedForNextLevel(GetPlayerLevel()));
}

std::int64_t ProfileHelper::GetLevelUpRewardByPlayerLevel(int playerLevel)
{
    return LevelProgressIntervalVo::GetIntervalValueByPlayerLevel(playerLevel,
                                                                  AllDefinitions::GetIncomeLevelUpProgressIntervals());
}

void ProfileHelper::AddExperience(std::int64_t experience, std::string_view)
{
    UserProfileVo& profile = Profile();
    profile.ExperienceCurrentLevel = MathHelper::SaturatingAdd(profile.ExperienceCurrentLevel, experience);
    profile.ExperienceTotal = MathHelper::SaturatingAdd(profile.ExperienceTotal, experience);
    profile.Save();
    RecountLevelUp(experience);
}

void ProfileHelper::RecountLevelUp(std::int64_t lastExperience)
{
    // Taken before ClimbLevels raises the level, because the quiet check is about the level the
    // player is leaving.
    const std::int64_t need = GetExperienceNeedForNextLevel(GetPlayerLevel());
    LevelUpVo climb = ClimbLevels(Profile());
    if (climb.IsLevelUp)
    {
        // The quotient is roughly how many gains of this size fill the level. A need of 1000 and a
        // gain of 300 give 3, which is quiet if the minimum is 5. A gain of zero counts as quiet
        // and must be tested first, as it would be the divisor.
        climb.IsQuietLevelUp = lastExperience == 0 || need / lastExperience < AllDefinitions::LEVEL_UP_QUIET_MIN_SPINS;
        // Added to the profile before Record takes over the climb by move. The amount stays owed
        // until ClearOwedLevelUpReward or PayOwedCoins takes it off.
        Profile().OwedLevelUpReward = MathHelper::SaturatingAdd(Profile().OwedLevelUpReward, climb.LevelUpReward);
        Record(std::move(climb), LastLevelUpInfo());
        Profile().Save();
    }
    // Sent without a level-up too, since the experience itself may have changed.
    SIGNAL_USER_PROFILE_CHANGED().Dispatch();
}

void ProfileHelper::TestLog()
{
    for (int level = 0; level <= AllDefinitions::MAX_PLAYER_LEVEL_DEFINED; ++level)
        Log::Info("level {} exp:{}", level, GetExperienceNeedForNextLevel(level));
}
} // namespace glimmerpot
