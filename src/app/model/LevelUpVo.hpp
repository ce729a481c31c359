#pragma once

#include <cstdint>
#include <vector>

namespace glimmerpot
{
/// The levels reached since a level-up was last shown.
struct LevelUpVo
{
    bool IsLevelUp = false;                 ///< It waits to be shown; whoever shows and pays it clears this.
    std::vector<int> Levels;                ///< Ascending.
    std::int64_t LevelUpReward = 0;         ///< The sum over Levels, not credited yet.
    bool IsQuietLevelUp = false;            ///< It came so fast that it needs no popup.
    bool IsFirstLevelUpThisSession = false; ///< The first since the application started.
};
} // namespace glimmerpot
