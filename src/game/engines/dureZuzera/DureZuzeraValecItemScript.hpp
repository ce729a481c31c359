#pragma once

#include "game/components/SymbolCell.hpp"
#include "game/components/WinShow.hpp"

namespace glimmerpot
{
/// A cell of DureZuzera. In a win it only gets its frame.
class DureZuzeraValecItemScript final : public SymbolCell
{
public:
    /// The tune of a win, and how much longer it is shown for that.
    static WinShow TuneOf(const WinLineVo& win);

    void Animate(const CellWin& part) override;
    /// Turns grey at once, instead of fading.
    void SetIsDisabled(bool isDisabled) override;
};
} // namespace glimmerpot
