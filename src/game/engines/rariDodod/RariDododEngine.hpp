#pragma once

#include "game/components/SlotMachine.hpp"

namespace glimmerpot
{
/// RariDodod, which players know as Melquistar: an orchard of twenty lines over four rows. Three scatters open the
/// basket game, whose prize the outcome has fixed.
class RariDododEngine final : public SlotMachine
{
public:
    RariDododEngine();

    /// The basket game has ended.
    void ShowFeatureGameComplete(std::int64_t winCredits);

private:
    void ShowResult() override;
    float GetShowTime(const WinLineVo& win) const override;
    float ScheduleWins(Sequence& presentation) override;
    void ScheduleEnd(Sequence& presentation, float time) override;
    void ZobrazFeatureGame();
    float FeatureMultiplier() const;
    std::int64_t FeaturePrize() const;
};
} // namespace glimmerpot
