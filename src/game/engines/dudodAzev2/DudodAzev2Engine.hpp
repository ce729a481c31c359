#pragma once

#include "game/components/SlotMachine.hpp"

namespace glimmerpot
{
/// DudodAzev2, which players know as Sirronel: three burning reels, 27 ways and a joker that adds half. No feature.
class DudodAzev2Engine final : public SlotMachine
{
public:
    DudodAzev2Engine();

private:
    float GetShowTime(const WinLineVo& win) const override;
    float GetCountTime(const WinLineVo& win) const override;
    bool CountsAsFeatureSpin() const override;
};
} // namespace glimmerpot
