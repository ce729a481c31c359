#pragma once

#include "game/common/MachineRules.hpp"
#include "game/engines/zozidida/rules/DududuroSymbols.hpp"

namespace glimmerpot
{

using DududuroWinLineVo = WinLineVo;

/// Zozidida: five lines from the left, a joker, and a star that pays anywhere. The star win comes first in the list.
class DududuroRules final : public MachineRules
{
public:
    static constexpr int LINE_NUMBER_SCATTER = -1;
    /// The symbol of a line of jokers alone, which stand for nothing.
    static constexpr int SYMBOL_OF_FIVE_JOKERS = 0;

    static const DududuroRules& Get();

    WinList Evaluate(const SymbolGrid& grid) const override;

private:
    DududuroRules();

    void SpocitajLines(WinList& wins, const SymbolGrid& grid) const;
    void RecountMultipliers(WinList& wins) const;
};

} // namespace glimmerpot
