/*
 * Works out which bets the player may place and keeps them in a per-run BetInfoVo. RefreshBetInfo
 * fills it in a fixed order: the whole ladder from the slot's table, then the limits for the
 * player's level, then the super bets that the balance opens. GetLastUsedBet refreshes first and
 * then fits the stored bet to those limits.
 */
#include "app/model/ProfileHelper.hpp"

#include "app/definitions/AllDefinitions.hpp"
#include "app/definitions/BetsConfigVo.hpp"
#include "app/model/GameModel.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "game/LevelEngine.hpp"
#include "platform/scene/PerRun.hpp"

#include <algorithm>
#include <set>

namespace glimmerpot
{
namespace
{
using Ladder = std::vector<std::int64_t>;

/// Stands in for the ladder and its limits when a bet table has no rows.
constexpr std::int64_t FALLBACK_BET = 50;

// The last row in table order whose level is reached wins, so rows have to stand by rising level.
// With rows for levels 1, 10 and 20, a player at level 15 gets the row for 10. A player below
// every row gets the first one.
BetsConfigVo RowForLevel(int playerLevel, std::string_view slotId)
{
    const std::vector<BetsConfigVo>& rows = AllDefinitions::GetBetsConfigList(slotId);
    BetsConfigVo chosen = rows.empty() ? BetsConfigVo{0, FALLBACK_BET, FALLBACK_BET} : rows.front();
    for (const BetsConfigVo& row : rows)
    {
        if (row.Level <= playerLevel)
            chosen = row;
    }
    return chosen;
}

/// Each step that the balance covers ten times over opens the one above it.
Ladder SuperBets(const BetInfoVo& info)
{
    Ladder open;
    if (ProfileHelper::GetPlayerLevel() < AllDefinitions::SUPERBET_UNLOCK_PLAYER_LEVEL)
        return open;
    const std::int64_t balance = ProfileHelper::GetSoftCurrency();
    std::int64_t highest = info.MaxBet;
    for (const std::int64_t step : info.BetListAll)
    {
        // The divisor is the highest bet opened so far, so each opened step makes the next one
        // harder. With a top bet of 100, a multiplier of 10 and a balance of 1500, step 200 opens
        // (1500 / 100 = 15) but step 500 does not (1500 / 200 = 7).
        if (step > highest && balance / highest >= AllDefinitions::SUPERBET_UNLOCK_CREDIT_MULTIPLIER)
            highest = open.emplace_back(step);
    }
    return open;
}

void OpenBets(BetInfoVo& info, std::string_view slotId)
{
    const BetsConfigVo row = RowForLevel(ProfileHelper::GetPlayerLevel(), slotId);
    info.MinBet = row.MinBet;
    info.MaxBet = row.MaxBet;
    // Both limits are included: 50 to 200 over 20, 50, 100, 200, 500 gives 50, 100, 200. The
    // bounds need a sorted ladder.
    info.BetListByLevel.assign(std::ranges::lower_bound(info.BetListAll, row.MinBet),
                               std::ranges::upper_bound(info.BetListAll, row.MaxBet));
    // SuperBets starts from info.MaxBet, so the limits must be set before this call.
    info.BetListSuperBet = SuperBets(info);
    info.MaxSuperBet = info.BetListSuperBet.empty() ? info.MaxBet : info.BetListSuperBet.back();
}
} // namespace

const BetInfoVo& ProfileHelper::BetInfo()
{
    return PerRun<BetInfoVo>();
}

Ladder ProfileHelper::GetBetList(std::string_view slotDefinitionId)
{
    // The set sorts the steps and drops duplicates, which the binary searches here rely on.
    std::set<std::int64_t> steps;
    for (const BetsConfigVo& row : AllDefinitions::GetBetsConfigList(slotDefinitionId))
        steps.insert({row.MinBet, row.MaxBet});
    return steps.empty() ? Ladder{FALLBACK_BET} : Ladder(steps.begin(), steps.end());
}

std::int64_t ProfileHelper::GetMinBetByPlayerLevel(int playerLevel, std::string_view slotDefinitionId)
{
    return RowForLevel(playerLevel, slotDefinitionId).MinBet;
}

std::int64_t ProfileHelper::GetMaxBetByPlayerLevel(int playerLevel, std::string_view slotDefinitionId)
{
    return RowForLevel(playerLevel, slotDefinitionId).MaxBet;
}

void ProfileHelper::RefreshBetInfo(bool onInit, std::string_view currencyDispatcher)
{
    BetInfoVo& info = PerRun<BetInfoVo>();
    const std::string slotId = LevelScreenView::CurrentSlotId(BetsConfigDefinitionVo::DEFAULT_SLOT_ID);
    if (onInit)
        info.SlotDefinitionId = slotId;
    if (onInit || info.BetListAll.empty())
        info.BetListAll = GetBetList(slotId);
    OpenBets(info, slotId);
    if (LevelEngine* machine = LevelEngine::Find(); machine && currencyDispatcher == CurrencyDispatcher::SHOP_CREDITS)
        machine->RefreshButtons();
}

std::int64_t ProfileHelper::GetLastUsedBet(std::string_view)
{
    RefreshBetInfo(true, CurrencyDispatcher::DEFAULT);
    const BetInfoVo& info = BetInfo();
    // A reference into the game state, so the corrections below change the stored bet itself.
    std::int64_t& bet = GameModel::Instance()._GameStateVo.CurrentSelectedBet;
    bet = std::clamp(bet, info.MinBet, info.MaxSuperBet);
    // A bet inside the limits but not on the ladder, say 75 between steps 50 and 100, becomes the
    // level's top bet.
    if (!std::ranges::binary_search(info.BetListAll, bet))
        bet = info.MaxBet;
    GameModel::Instance().Save();
    return bet;
}
} // namespace glimmerpot
