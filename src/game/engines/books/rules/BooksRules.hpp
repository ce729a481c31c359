#pragma once

#include "game/common/MachineRules.hpp"
#include "game/engines/books/rules/BooksSymbols.hpp"

namespace glimmerpot
{

using BooksWinLineVo = WinLineVo;

/// Books: ten lines, and a book that is both the wild and the scatter. The books' own win comes last.
class BooksRules final : public MachineRules
{
public:
    static constexpr int LINE_NUMBER_SCATTER = -1;
    static constexpr int NO_FEATURE_SYMBOL = 0;

    /// The free spins that books give, the first time and every time again.
    static constexpr int FREE_SPINS_PER_TRIGGER = 10;
    /// A free spin steered toward a win looks through this many losses for one that shows the feature symbol often
    /// enough, and failing that takes a win of one of the consolation multipliers, at even odds.
    static constexpr int STEERING_DRAWS = 500;
    static constexpr std::array<float, 4> CONSOLATION_MULTIPLIERS{4, 5, 10, 15};

    static const BooksRules& Get();

    WinList Evaluate(const SymbolGrid& grid) const override;

    /// The wins of a free spin, before its symbol expands. Outside the feature the symbol is NO_FEATURE_SYMBOL.
    WinList Evaluate(const SymbolGrid& grid, int featureSymbol) const;

    /// The number of books that the wins count: three or more, or 0.
    static int PocetKnih(const WinList& wins);

    /// On how many reels the feature symbol must stand to expand, and on how many cells of a line to pay.
    static int CellsNeeded(int featureSymbol);

    /// Whether the feature symbol stands on enough reels to spread over them.
    static bool Expands(const SymbolGrid& grid, int featureSymbol);

    /// The cells that the expansion changes, reel by reel and from the top down; none if it does not take place.
    static CellList ExpandingCells(const SymbolGrid& grid, int featureSymbol);

    /// What the feature symbol pays on the expanded screen: its cells of each line, next to each other or not.
    WinList SpocitajFeatureVyhru(const SymbolGrid& grid, int featureSymbol) const;

private:
    BooksRules();

    static void FixBooksFromStart(BooksWinLineVo& win, int featureSymbol);
};

} // namespace glimmerpot
