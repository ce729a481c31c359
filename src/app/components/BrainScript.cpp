/*
 * Picks the outcome for a spin. A request first refreshes the loose flag, then draws a prototype
 * by the brain type that the flag and the server config select, and last lets a showcase win
 * replace the draw if the bet's experience crosses a stored point. The three point lists are
 * filled at start and shrink as points fire. Balance and experience are read as they stand before
 * the spin.
 */
#include "app/components/BrainScript.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "app/definitions/AllDefinitions.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/server/ServerModel.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "game/components/OutcomeStore.hpp"
#include "platform/scene/Random.hpp"

namespace glimmerpot
{
namespace
{
using ShowcasePoints = std::vector<BrainScript::ShowcasePoint>;

ShowcasePoints DrawPoints(std::span<const int> levels)
{
    ShowcasePoints points;
    for (const int level : levels)
        points.push_back(
            {level, Random::Range(0, static_cast<int>(ProfileHelper::GetExperienceNeedForNextLevel(level)))});
    return points;
}

/// Removes the point that a spin at this bet crosses, if there is one.
bool TakeCrossedPoint(ShowcasePoints& points, std::int64_t bet)
{
    const std::int64_t before = ProfileHelper::Profile().ExperienceCurrentLevel;
    const std::int64_t after = MathHelper::SaturatingAdd(before, ProfileHelper::GetRewardExperienceByBet(bet));
    // With 90 experience and 20 more from this bet, points at 100 and 110 are crossed and one at
    // 90 is not. The open lower end keeps the next spin from claiming a point that was just
    // reached. If several points of one list are crossed, all are removed for a single showcase.
    return std::erase_if(points, [&](const BrainScript::ShowcasePoint& point) {
               return point.level == ProfileHelper::GetPlayerLevel() && before < point.experience &&
                      after >= point.experience;
           }) > 0;
}

Prototype ChooseShowcase(Showcase showcase, std::string_view levelId)
{
    const auto machine = FindMachine(levelId);
    if (!machine)
        return OutcomeStore().GetRandomLoosePrototype(levelId, false);

    const auto multipliers = ShowcaseMultipliers(*machine, showcase);
    // Needs at least one multiplier. If there are more than two, only the first and the last can
    // be chosen.
    const bool takesFirst = multipliers.size() == 1 || Random::Value() > 0.5f;
    return OutcomeStore().GetRandomByWinMultiplier(takesFirst ? multipliers.front() : multipliers.back(), levelId);
}
} // namespace

Prototype BrainScript::GetWinPrototypeVoByBet(std::int64_t bet, std::string_view levelId)
{
    // Must come first, because GetBrainType reads the flag that is set here.
    DecideIfLooseBrainActive();
    // True when the balance can't pay for another spin after this one: at a bet of 100 it holds
    // for 199 coins but not for 200.
    const bool isLastSpin = ProfileHelper::GetSoftCurrency() - bet < bet;
    return PredstavenieSlotov(bet, levelId,
                              OutcomeStore().GetPrototypeByBrainType(GetBrainType(), levelId, isLastSpin));
}

Prototype BrainScript::GetBigWinPrototypeByLevelId(std::string_view levelId)
{
    return ChooseShowcase(Showcase::BigWin, levelId);
}

Prototype BrainScript::GetMegaWinPrototypeByLevelId(std::string_view levelId)
{
    return ChooseShowcase(Showcase::MegaWin, levelId);
}

Prototype BrainScript::GetFeatureGamePrototypeByLevelId(std::string_view levelId)
{
    return ChooseShowcase(Showcase::FeatureGame, levelId);
}

void BrainScript::GenerateTutorialWinExperiences()
{
    BIGWIN_LEVEL_EXPERIENCE_LIST = DrawPoints(AllDefinitions::BIGWIN_LEVELS);
    MEGAWIN_LEVEL_EXPERIENCE_LIST = DrawPoints(AllDefinitions::MEGAWIN_LEVELS);
    FEATURE_GAME_LEVEL_EXPERIENCE_LIST = DrawPoints(AllDefinitions::FEATURE_GAME_LEVELS);
}

void BrainScript::DecideIfLooseBrainActive()
{
    const int level = ProfileHelper::GetPlayerLevel();
    const bool isSpared =
        level <= AllDefinitions::LOOSE_BRAIN_OFF_UNTIL_LEVEL || ProfileHelper::Profile().SpinsAfterPurchaseCounter > 0;
    // It takes a higher balance to switch on than to stay on.
    const int maxBets =
        IsLooseBrainActive ? AllDefinitions::LOOSE_BRAIN_OFF_MULTIPLIER : AllDefinitions::LOOSE_BRAIN_ON_MULTIPLIER;
    IsLooseBrainActive =
        !isSpared && ProfileHelper::GetSoftCurrency() >= ProfileHelper::GetMaxBetByPlayerLevel(level) * maxBets;
}

int BrainScript::GetBrainType() const
{
    // This server setting outranks the loose flag, which is still kept up to date on each spin.
    if (ServerModel::Instance().CurrentServerConfig.BrainType == WinExpectationVo::WIN_EXPECTATION_BRAIN_NORMAL2)
        return WinExpectationVo::WIN_EXPECTATION_BRAIN_NORMAL2;
    return IsLooseBrainActive ? WinExpectationVo::WIN_EXPECTATION_BRAIN_LOOSE
                              : WinExpectationVo::WIN_EXPECTATION_BRAIN_NORMAL;
}

Prototype BrainScript::PredstavenieSlotov(std::int64_t bet, std::string_view levelId, Prototype drawn)
{
    // The first list with a crossed point ends the search, so one spin gets at most one showcase.
    // The point is already removed when the prototype is looked up, so it can't fire again even if
    // the lookup yields null.
    if (TakeCrossedPoint(BIGWIN_LEVEL_EXPERIENCE_LIST, bet))
        return GetBigWinPrototypeByLevelId(levelId);
    if (TakeCrossedPoint(MEGAWIN_LEVEL_EXPERIENCE_LIST, bet))
        return GetMegaWinPrototypeByLevelId(levelId);
    if (TakeCrossedPoint(FEATURE_GAME_LEVEL_EXPERIENCE_LIST, bet))
        return GetFeatureGamePrototypeByLevelId(levelId);
    return drawn;
}
} // namespace glimmerpot
