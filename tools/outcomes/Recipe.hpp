#pragma once

#include "game/common/WinPrototypeVo.hpp"

#include <cstdint>
#include <functional>

namespace glimmerpot
{

/// Told from time to time how many of all passes are done.
using ProgressListener = std::function<void(int done, int total)>;

/// Makes a machine's two lists from nothing, with enough records of every class that the game can ask for.
/// The result depends on the machine and the seed alone, so machines can be made side by side.
PrototypeLists FollowRecipe(MachineId machine, std::uint64_t seed, const ProgressListener& onProgress);

} // namespace glimmerpot
