#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace glimmerpot
{
/// The bets open to the player now. All lists are ascending.
struct BetInfoVo
{
    std::string SlotDefinitionId; ///< The machine that the ladder was built for at its start.
    std::int64_t MinBet = 0;
    std::int64_t MaxBet = 0;
    std::int64_t MaxSuperBet = 0;              ///< The largest super bet, or MaxBet when there is none.
    std::vector<std::int64_t> BetListAll;      ///< The whole ladder.
    std::vector<std::int64_t> BetListByLevel;  ///< The steps from MinBet to MaxBet.
    std::vector<std::int64_t> BetListSuperBet; ///< The steps above MaxBet that the balance opens.
};
} // namespace glimmerpot
