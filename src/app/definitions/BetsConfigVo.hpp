#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace glimmerpot
{
/// The bets open from one player level until the next row.
struct BetsConfigVo
{
    std::int64_t Level = 0;
    std::int64_t MinBet = 0;
    std::int64_t MaxBet = 0;
};

/// The bet table of one machine, or the default one.
struct BetsConfigDefinitionVo
{
    static constexpr const char* DEFAULT_SLOT_ID = "default";

    std::string SlotId = DEFAULT_SLOT_ID;
    std::vector<BetsConfigVo> BetsConfigList; ///< In rising level; never empty.
};
} // namespace glimmerpot
