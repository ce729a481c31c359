#pragma once

#include "game/common/MachineRules.hpp"
#include "game/engines/zizavavad81/rules/Zizavavad81Symbols.hpp"

namespace glimmerpot
{

using Zizavavad81WinLineVo = WinLineVo;

/// Zizavavad81: all 81 ways over four reels, and every joker in a win doubles it. Three cells pay once only, and not
/// at all when a win of four goes on from them.
class Zizavavad81Rules final : public MachineRules
{
public:
    static const Zizavavad81Rules& Get();

    WinList Evaluate(const SymbolGrid& grid) const override;

private:
    Zizavavad81Rules();

    WinList SpocitajLines(const SymbolGrid& grid) const;
    void RecountMultipliers(WinList& wins) const;
};

} // namespace glimmerpot
