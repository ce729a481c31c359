#include "tools/outcomes/Recipe.hpp"

#include "platform/core/RandomSource.hpp"
#include "tools/outcomes/Generator.hpp"

#include <algorithm>
#include <numeric>

namespace glimmerpot
{
namespace
{

constexpr int MILLION = 1'000'000;
constexpr int PASSES_PER_REPORT = MILLION;

/// The order of a machine's batches matters: the first to reach a cap, or to fill the losing list, keeps it.
std::vector<Batch> RecipeOf(MachineId machine)
{
    switch (machine)
    {
    case MachineId::Zozidida: return {{4 * MILLION}};
    case MachineId::Books: return {{7 * MILLION}};
    case MachineId::DureZuzera:
    case MachineId::Zizavavad81: return {{2 * MILLION}};
    // Short runs give the losses and the small wins, long ones the large wins. The only 40 is a screen of wilds.
    case MachineId::Lucky: return {{MILLION, Fill::Random, 60}, {3 * MILLION, Fill::Random, 10}};
    case MachineId::DudodAzev2: return {{2 * MILLION}};
    // Ordinary wins of 30 and 40 share their caps with the high walks, which the other fills would crowd out.
    case MachineId::DiruzOravid: return {{5 * MILLION}};
    // Wins with and without the eye share a cap. Where strips change often, the eye shows often enough to take its
    // share of every multiplier; the 60s, rare there, are then topped up from steadier strips.
    case MachineId::Tigers: return {{10 * MILLION, Fill::Random, 50}, {10 * MILLION, Fill::Random, 30}};
    // Random screens first: losses with wilds are no use as the base of a respin.
    case MachineId::Hunters: return {{10 * MILLION}, {MILLION, Fill::LowAndWilds}};
    case MachineId::RariDodod: return {{5 * MILLION}};
    }
    return {};
}

} // namespace

PrototypeLists FollowRecipe(MachineId machine, std::uint64_t seed, const ProgressListener& onProgress)
{
    PrototypeLists lists;
    RandomSource random(seed * MACHINES.size() + IndexOf(machine));
    Generator generator(machine, lists, random);
    generator.MozemUkladatPlnkovenasobky = true;

    const std::vector<Batch> recipe = RecipeOf(machine);
    const int total = std::transform_reduce(recipe.begin(), recipe.end(), 0, std::plus(), std::mem_fn(&Batch::passes));
    int done = 0;
    for (Batch batch : recipe)
        for (int left = batch.passes; left > 0; left -= batch.passes)
        {
            batch.passes = std::min(left, PASSES_PER_REPORT);
            generator.Generuj(batch);
            done += batch.passes;
            onProgress(done, total);
        }

    if (machine == MachineId::Hunters)
    {
        SortPrototypesByBetWinMultiplier(lists.wins);
        OznacPeknePrehry(lists.losses);
    }
    return lists;
}

} // namespace glimmerpot
