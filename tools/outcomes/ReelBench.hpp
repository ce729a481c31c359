#pragma once

#include "game/common/MachineRules.hpp"

#include <optional>

namespace glimmerpot
{

/// A machine's reels on the author's bench: they never turn, and show a window of their short strips.
///
/// A strip holds the visible rows and one cell at either end. A fill that gives the reels a stop column moves the
/// window on by one place, round the end of the strip; without one, row r shows place r + 1.
class ReelBench
{
public:
    ReelBench(MachineId machine, RandomSource& random);

    /// What the reels show.
    SymbolGrid Window() const;

    /// Random strips, at the machine's usual chance of change unless another is given.
    void NaplnValceDebug(std::optional<int> changeChance = std::nullopt);

    /// Strips of one symbol alone.
    void NaplnValcePlnky(int symbolType);

    /// DiruzOravid: strips of one symbol, with a stranger on some of the reels 1, 3 and 5.
    void NaplnValceSkoroPlnky(int symbolType);

    /// DiruzOravid: random strips whose only sevens are a run of four or five along one line.
    void NaplnValceSedmy(std::optional<int> changeChance);

    /// DudodAzev2: strips of low symbols with one joker each.
    void NaplnValceBary();

    /// Hunters: strips of low symbols, with wilds strewn over the window.
    void NaplnValceDebugLow(std::optional<int> changeChance);

    /// Sets the strip's place that a cell shows while the window has not moved.
    void Plant(CellPosition cell, int symbol);

private:
    int StripLength() const { return m_rules.Info().rows + 2; }
    Strip& StripOf(int reel) { return m_strips[static_cast<std::size_t>(reel)]; }

    void FillRandomStrips(std::optional<int> changeChance);
    void StrewWilds();
    void GiveStopColumn();

    const MachineRules& m_rules;
    RandomSource& m_random;
    StripFiller m_filler;
    std::vector<Strip> m_strips;
    int m_windowShift = 0;
};

} // namespace glimmerpot
