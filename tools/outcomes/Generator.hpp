#pragma once

#include "tools/outcomes/Collector.hpp"
#include "tools/outcomes/ReelBench.hpp"

#include <optional>

namespace glimmerpot
{

/// The ways of filling the reels; see ReelBench.
enum class Fill
{
    Random,
    Full,
    AlmostFull,
    Sevens,
    Bars,
    LowAndWilds,
};

/// A number of screens made in one way.
struct Batch
{
    int passes = 0;
    Fill fill = Fill::Random;
    /// In per cent; the fill's own by default.
    std::optional<int> changeChance = std::nullopt;
    /// The symbol of a full or almost full screen.
    int symbol = 1;
    /// Leaves out, besides, what the machine's own batch generator leaves out.
    bool isOwn = false;
};

/// The batch generator of a machine that has one: its number of screens and its fill, with its own checks.
/// DiruzOravid's makes no screen, and only saves and counts the lists.
std::optional<Batch> OwnBatchOf(MachineId machine);

/// Makes screens for one machine and offers their records to its lists.
class Generator
{
public:
    Generator(MachineId machine, PrototypeLists& lists, RandomSource& random);

    /// Whether a fill is made for that machine's symbols.
    static bool Suits(Fill fill, MachineId machine);

    /// Runs a batch whose fill suits the machine.
    void Generuj(const Batch& batch);

    /// Hunters: each paying symbol along each line, in each length.
    void GenerujPoVyhernychLiniach();

    /// Hunters: each paying symbol over whole reels, the reels of each set of YoloCombinations at a time.
    void GenerujPoStlpcoch();

    /// Offers one screen. Returns whether it joined a list.
    bool PridajDoZoznamuVyhier(const SymbolGrid& grid);

    /// Hunters: also offer the multiples of eleven, which are screens with all lines paying alike.
    bool MozemUkladatPlnkovenasobky = false;

private:
    void FillReels(const Batch& batch);
    bool Offer(const SymbolGrid& grid, bool isOwnBatch);

    MachineId m_machine;
    ReelBench m_bench;
    Collector m_collector;
};

/// Sorts a winning list by multiplier; records of one multiplier keep their order.
void SortPrototypesByBetWinMultiplier(PrototypeList& wins);

/// Marks exactly those Hunters losses as nice that show one symbol over a whole reel.
void OznacPeknePrehry(PrototypeList& huntersLosses);

} // namespace glimmerpot
