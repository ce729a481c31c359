#include "tools/outcomes/ReelBench.hpp"

#include "game/engines/diruzOravid/rules/DiruzOravidSymbols.hpp"
#include "game/engines/dudodAzev2/rules/DudodAzev2Symbols.hpp"
#include "game/engines/hunters/rules/HuntersSymbols.hpp"
#include "game/engines/rariDodod/rules/RariDododSymbols.hpp"
#include "platform/core/RandomSource.hpp"

#include <algorithm>
#include <array>

namespace glimmerpot
{
namespace
{

constexpr int KEEP = 0;
constexpr int DRAW = -1;
constexpr int FIRST_DRAW_CHANCE = 90;
constexpr int NO_COLUMN = -1;
constexpr int ALL = 0;

/// How one machine's random fill draws.
struct FillHabit
{
    /// The fill starts from a symbol from 1 to this; with KEEP, from the last one of the fill before; with DRAW, from
    /// a draw of the machine's filler for the first reel, at FIRST_DRAW_CHANCE, which it stores and does not place.
    int highestFirstSymbol;
    int changeChance;
    /// The chance of change in the stop column, or NO_COLUMN.
    int columnChangeChance;
    /// The column draws from 1 to this; with ALL, from all of the machine's symbols.
    int highestColumnSymbol = ALL;
};

constexpr PerMachine<FillHabit> HABITS{{
    {9, 90, 50},                              // Zozidida
    {10, 90, 90},                             // Books
    {9, 90, 50},                              // DureZuzera
    {8, 90, 50},                              // Zizavavad81
    {9, 60, 10},                              // Lucky
    {8, 60, 90},                              // DudodAzev2
    {8, 90, 90, DiruzOravidSymbols::Scatter}, // DiruzOravid, whose column holds no joker
    {KEEP, 10, 90},                           // Tigers
    {11, 90, NO_COLUMN},                      // Hunters
    {DRAW, 10, 90, RariDododSymbols::Wild},   // RariDodod, whose column holds no scatter
}};

const FillHabit& HabitOf(const MachineRules& rules)
{
    return HABITS[IndexOf(rules.Info().id)];
}

} // namespace

ReelBench::ReelBench(MachineId machine, RandomSource& random)
    : m_rules(MachineRules::Of(machine)), m_random(random), m_filler(m_rules.MakeStripFiller(random)),
      m_strips(static_cast<std::size_t>(m_rules.Info().reels), Strip(static_cast<std::size_t>(StripLength())))
{
}

SymbolGrid ReelBench::Window() const
{
    SymbolGrid grid = m_rules.MakeGrid();
    for (int reel = 0; const Strip& strip : m_strips)
    {
        for (int row = 0; row < grid.Rows(); ++row)
            grid[{reel, row}] = strip[static_cast<std::size_t>((m_windowShift + row + 1) % StripLength())];
        ++reel;
    }
    return grid;
}

void ReelBench::NaplnValceDebug(std::optional<int> changeChance)
{
    FillRandomStrips(changeChance);
    GiveStopColumn();
}

void ReelBench::NaplnValcePlnky(int symbolType)
{
    for (Strip& strip : m_strips)
        std::ranges::fill(strip, symbolType);
    GiveStopColumn();
}

void ReelBench::NaplnValceSkoroPlnky(int symbolType)
{
    // The sets of the reels 1, 3 and 5 that take a stranger, by a draw from 1 to 7.
    static const std::array<std::vector<int>, 7> SPOILED_REELS{{{1}, {3}, {5}, {3, 5}, {1, 3}, {1, 5}, {1, 3, 5}}};
    for (Strip& strip : m_strips)
        std::ranges::fill(strip, symbolType);
    const auto set = static_cast<std::size_t>(m_filler.Uniform(1, static_cast<int>(SPOILED_REELS.size())) - 1);
    for (const int reel : SPOILED_REELS[set])
        Plant({reel - 1, 1}, m_filler.Uniform(1, DiruzOravidSymbols::Scatter));
    GiveStopColumn();
}

void ReelBench::NaplnValceSedmy(std::optional<int> changeChance)
{
    FillRandomStrips(changeChance);
    for (Strip& strip : m_strips)
        for (int& symbol : strip)
            if (symbol == DiruzOravidSymbols::Symbol7)
                symbol = m_filler.Uniform(1, DiruzOravidSymbols::Symbol4);

    const int length = m_random.Value() > 0.5F ? 4 : 5;
    const int lineNumber = m_filler.Uniform(0, static_cast<int>(m_rules.Lines().size()) - 1);
    for (int reel = 0; reel < length; ++reel)
        Plant(m_rules.Lines()[static_cast<std::size_t>(lineNumber)].CellOn(reel), DiruzOravidSymbols::Symbol7);
    // The column comes last, after the sevens have taken their draws.
    GiveStopColumn();
}

void ReelBench::NaplnValceBary()
{
    for (int reel = 0; reel < m_rules.Info().reels; ++reel)
    {
        std::ranges::generate(StripOf(reel), [this] { return m_filler.Uniform(1, DudodAzev2Symbols::Symbol4); });
        Plant({reel, m_filler.Uniform(0, m_rules.Info().rows - 1)}, DudodAzev2Symbols::Joker);
    }
    GiveStopColumn();
}

void ReelBench::NaplnValceDebugLow(std::optional<int> changeChance)
{
    const StripDraw lowSymbols{changeChance.value_or(40), HuntersSymbols::Symbol6};
    m_filler.SetPrevious(m_filler.Uniform(1, lowSymbols.highestSymbol));
    for (Strip& strip : m_strips)
        strip = m_filler.Fill(StripLength(), lowSymbols);
    StrewWilds();
}

void ReelBench::Plant(CellPosition cell, int symbol)
{
    StripOf(cell.reel)[static_cast<std::size_t>(cell.row + 1)] = symbol;
}

void ReelBench::FillRandomStrips(std::optional<int> changeChance)
{
    const FillHabit& habit = HabitOf(m_rules);
    if (habit.highestFirstSymbol == DRAW)
        m_filler.GetRandomSelectedType({}, m_rules.DrawFor(0, FIRST_DRAW_CHANCE));
    else if (habit.highestFirstSymbol != KEEP)
        m_filler.SetPrevious(m_filler.Uniform(1, habit.highestFirstSymbol));
    for (int reel = 0; reel < m_rules.Info().reels; ++reel)
        StripOf(reel) = m_filler.Fill(StripLength(), m_rules.DrawFor(reel, changeChance.value_or(habit.changeChance)));
}

/// The limit is drawn anew before each wild, which makes many wilds rare.
void ReelBench::StrewWilds()
{
    const MachineInfo& info = m_rules.Info();
    for (int placed = 0; placed < m_filler.Uniform(3, 15); ++placed)
        Plant({m_filler.Uniform(0, info.reels - 1), m_filler.Uniform(0, info.rows - 1)}, HuntersSymbols::Wild);
}

/// The column itself is never shown: it moves the window, and stirs the symbol that the next fill may start from.
void ReelBench::GiveStopColumn()
{
    const FillHabit& habit = HabitOf(m_rules);
    if (habit.columnChangeChance == NO_COLUMN)
        return;
    const int highestSymbol = habit.highestColumnSymbol == ALL ? m_rules.Info().symbolCount : habit.highestColumnSymbol;
    m_filler.Fill(m_rules.Info().rows, {habit.columnChangeChance, highestSymbol});
    m_windowShift = (m_windowShift + 1) % StripLength();
}

} // namespace glimmerpot
