#pragma once

#include "game/components/SlotMachine.hpp"

namespace glimmerpot
{
/// Zozidida, which players know as Briskando: five lines of neon fruit, a joker, a star that pays anywhere, no feature.
class DududuroEngine final : public SlotMachine
{
public:
    DududuroEngine();

private:
    float GetShowTime(const WinLineVo& win) const override;
};
} // namespace glimmerpot
