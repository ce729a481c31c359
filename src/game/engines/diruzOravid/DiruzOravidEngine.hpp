#pragma once

#include "game/components/SlotMachine.hpp"

namespace glimmerpot
{
class DiruzOravidFGAnimScript;
class FeatureWindow;

/// DiruzOravid, which players know as Tuvaldin: a carnival whose five lines pay both ways. A joker in the centre
/// walks round the reels, and every step pays the lines again; all of that is part of the one spin's wins.
class DiruzOravidEngine final : public SlotMachine
{
public:
    DiruzOravidEngine();

private:
    void Awake() override;
    void ShowResult() override;
    void PrepareRiskButton() override;
    float GetShowTime(const WinLineVo& win) const override;
    float GetCountTime(const WinLineVo& win) const override;
    void AnimateWinLine(const WinLineVo& win, int lineOrder, int lineTotal) override;
    void ScheduleEnd(Sequence& presentation, float time) override;
    void ShowPanelEndBonusGameComplete();

    DiruzOravidFGAnimScript* JokerAnimScript = nullptr;
    FeatureWindow* DiruzOravidFGWindow = nullptr;
};
} // namespace glimmerpot
