#pragma once

#include "game/components/SymbolCell.hpp"
#include "game/components/WinShow.hpp"

namespace glimmerpot
{
/// A cell of Zizavavad81. The cells of a win light up one by one; jokers then turn, and all show the jokers' factor.
class Zizavavad81ValecItemScript final : public SymbolCell
{
public:
    /// The tune of a win, and how much longer it is shown for that.
    static WinShow TuneOf(const WinLineVo& win);

    void Animate(const CellWin& part) override;
    void StopAnimation() override;

private:
    void Awake() override;
    /// Returns when it is over.
    float ScheduleMultiplier(Sequence& animation, float time, const CellWin& part);
    void ZobrazMultiplier(int jokerMultiplier);

    Image* MultiplierImage = nullptr;
};
} // namespace glimmerpot
