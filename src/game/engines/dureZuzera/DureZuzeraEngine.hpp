#pragma once

#include "game/components/SlotMachine.hpp"

namespace glimmerpot
{
class DureZuzeraFeatureGame;
class DureZuzeraLineSelector;

/// DureZuzera, which players know as Telmarune: three reels in a casino. Three equal chips on the middle line bring
/// up the chip wheel, whose prize joins the uncollected win but not the spin's totals.
class DureZuzeraEngine final : public SlotMachine
{
public:
    DureZuzeraEngine();

private:
    void Awake() override;
    void ShowResult() override;
    void PrepareRiskButton() override;
    float GetShowTime(const WinLineVo& win) const override;
    void AnimateWinLine(const WinLineVo& win, int lineOrder, int lineTotal) override;
    void ScheduleEnd(Sequence& presentation, float time) override;
    void StartChipWheel();
    void FeatureGameComplete(std::int64_t prize);

    DureZuzeraLineSelector* _DureZuzeraLineSelector = nullptr;
    DureZuzeraFeatureGame* DureZuzeraFeatureGameScript = nullptr;
};
} // namespace glimmerpot
