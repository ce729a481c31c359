#pragma once

#include "game/common/LineRule.hpp"
#include "game/common/MachineInfo.hpp"
#include "game/common/PayTable.hpp"
#include "game/common/StripFiller.hpp"

#include <span>
#include <string_view>
#include <vector>

namespace glimmerpot
{

/// What the reels take before a spin, one entry for each reel.
struct ReelFill
{
    /// The symbols that pass by while the reel turns.
    std::vector<Strip> strips;
    /// Where the reel stops unless an outcome is laid on it.
    std::vector<Strip> stopColumns;
};

/// The rules of one machine: symbols in, wins out. They hold no state, so the running machine, its paytable
/// and the authoring tool share one instance, which the machine's class gives with `Get()`.
class MachineRules
{
public:
    /// The number of scatters, anywhere in view, that every machine with a scatter needs for a win.
    static constexpr int SCATTERS_NEEDED = 3;

    /// The rules of any machine by its id.
    static const MachineRules& Of(MachineId machine);

    MachineRules(const MachineRules&) = delete;
    MachineRules& operator=(const MachineRules&) = delete;
    virtual ~MachineRules() = default;

    const MachineInfo& Info() const { return InfoOf(m_definition.machine); }
    const LineList& Lines() const { return m_definition.lines; }
    const PayTable& Pays() const { return m_definition.pays; }

    /// The name of a symbol id, or "invalid symbol".
    std::string_view GetSymbolString(int symbol) const;

    /// A screen of this machine's size from symbols in the stored order.
    SymbolGrid MakeGrid(std::span<const int> symbols = {}) const;

    /// The priced wins of a paid spin's screen, in the order in which they are shown.
    virtual WinList Evaluate(const SymbolGrid& grid) const = 0;

    /// A filler in the state in which this machine starts.
    StripFiller MakeStripFiller(RandomSource& random) const { return {m_definition.strips, random}; }

    /// New turning strips for all reels, then new stop columns.
    ReelFill NaplnValce(StripFiller& filler) const;

    /// What may be drawn on a reel, at a given chance of change. By default every symbol may.
    virtual StripDraw DrawFor(int reel, int changeChance) const;

protected:
    static constexpr int STRIP_LENGTH = 40;
    static constexpr int USUAL_CHANGE_CHANCE = 90;
    /// The distance between the scatters or jokers that some strips carry in fixed places.
    static constexpr int MARKER_SPACING = 9;

    struct Definition
    {
        MachineId machine;
        /// By symbol id, from 1.
        std::vector<std::string_view> symbolNames;
        LineList lines;
        PayTable pays;
        StripRule strips;
    };

    /// The order in which a scatter win lists its cells.
    enum class ScanOrder
    {
        ReelByReel,
        TopRowFirst,
    };

    explicit MachineRules(Definition definition);

    virtual Strip MakeTurningStrip(StripFiller& filler, int reel) const;
    virtual Strip MakeStopColumn(StripFiller& filler, int reel) const;

    bool IsInnerReel(int reel) const { return reel > 0 && reel < Info().reels - 1; }

    /// Sets a win's multiplier from the pay table, by its symbol and its number of cells.
    void CountBetMultiplierInWinline(WinLineVo& winline) const;
    /// Prices every win in list order. It is the whole last step of an evaluation where nothing else is fixed or
    /// recounted, as in Tigers and DiruzOravid, and keeps this name there: Lucky, Hunters and DudodAzev2 call it as
    /// half of their `FixAndRecountMultipliers`, which also mends wild runs, sets a prize or multiplies by wilds.
    void Price(WinList& wins) const;

    /// Appends a win of all cells that show `symbol`, if there are enough.
    static void SpocitajScatter(WinList& wins, const SymbolGrid& grid, int symbol, int lineNumber,
                                ScanOrder order = ScanOrder::ReelByReel);

    /// Appends a win of the whole screen, if every cell shows the same one of `symbols`.
    static void SpocitajWinX2(WinList& wins, const SymbolGrid& grid, SymbolSet symbols, int lineNumber);

    /// Where all cells of a win but the last are wilds and the last is one of `outpaid`, lets the wilds
    /// pay on their own as `symbol`. Fewer than `fewestWilds` never do.
    static void FixWildsFromStart(WinLineVo& win, int fewestWilds, SymbolSet outpaid, int symbol);

private:
    Definition m_definition;
};

} // namespace glimmerpot
