#pragma once

#include "game/components/SlotMachine.hpp"

namespace glimmerpot
{
/// Zizavavad81, which players know as Quarvello: a diner's four reels, 81 ways and jokers that double. No feature.
class Zizavavad81Engine final : public SlotMachine
{
public:
    Zizavavad81Engine();

private:
    float GetShowTime(const WinLineVo& win) const override;
};
} // namespace glimmerpot
