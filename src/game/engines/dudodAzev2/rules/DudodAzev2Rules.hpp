#pragma once

#include "game/common/MachineRules.hpp"
#include "game/engines/dudodAzev2/rules/DudodAzev2Symbols.hpp"

namespace glimmerpot
{

using DudodAzev2WinLineVo = WinLineVo;

/// DudodAzev2: all 27 ways over three reels. Three jokers pay as each of the eight symbols, and a screen full of one
/// low symbol pays on top of its lines.
class DudodAzev2Rules final : public MachineRules
{
public:
    /// The full screen.
    static constexpr int LINE_NUMBER_PLNKA = -1;
    /// What a line with any number of jokers is multiplied by.
    static constexpr float JOKER_FACTOR = 1.5F;

    static const DudodAzev2Rules& Get();

    WinList Evaluate(const SymbolGrid& grid) const override;

private:
    DudodAzev2Rules();

    WinList SpocitajLines(const SymbolGrid& grid) const;
    void FixAndRecountMultipliers(WinList& wins) const;
};

} // namespace glimmerpot
