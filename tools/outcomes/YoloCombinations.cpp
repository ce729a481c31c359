/*
 * Picks the reel sets by machine: a fixed table for Hunters, a recursive enumeration for Lucky and
 * an empty list for the rest.
 */
#include "tools/outcomes/YoloCombinations.hpp"

namespace glimmerpot
{
namespace
{

/// Adds to `sets` every set of `size` reels from `first` to `last` that begins with `chosen`, in order of members.
void AddSets(std::vector<ReelCombination>& sets, ReelCombination& chosen, int first, int last, std::size_t size)
{
    if (chosen.size() == size)
        return sets.push_back(chosen);
    for (int reel = first; reel <= last; ++reel)
    {
        chosen.push_back(reel);
        // Going on from `reel + 1` keeps the members ascending and distinct: {1, 2} comes up, {2,
        // 1} does not. Where too few reels remain, the loop runs out and adds nothing.
        AddSets(sets, chosen, reel + 1, last, size);
        // Undoes the push, as all levels share `chosen`; the caller gets it back unchanged.
        chosen.pop_back();
    }
}

std::vector<ReelCombination> HuntersCombinations()
{
    return {{1},
            {2},
            {3},
            {4},
            {5},
            {1, 2},
            {1, 5},
            {2, 3},
            {3, 4},
            {4, 5},
            {1, 2, 3},
            {1, 2, 5},
            {1, 3, 4},
            {2, 3, 4},
            {3, 4, 5},
            {1, 2, 3, 4},
            {1, 3, 4, 5},
            {2, 3, 4, 5},
            {1, 2, 3, 4, 5}};
}

std::vector<ReelCombination> LuckyCombinations()
{
    const int reels = InfoOf(MachineId::Lucky).reels;
    std::vector<ReelCombination> sets;
    ReelCombination chosen;
    // The strict bound leaves out the set of all reels.
    for (std::size_t size = 1; size < static_cast<std::size_t>(reels); ++size)
        AddSets(sets, chosen, 1, reels, size);
    return sets;
}

} // namespace

std::vector<ReelCombination> YoloCombinations(MachineId machine)
{
    switch (machine)
    {
    case MachineId::Hunters: return HuntersCombinations();
    case MachineId::Lucky: return LuckyCombinations();
    default: return {};
    }
}

} // namespace glimmerpot
