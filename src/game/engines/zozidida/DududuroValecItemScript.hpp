#pragma once

#include "game/components/SymbolCell.hpp"

namespace glimmerpot
{
class FireSpriteSheet;

/// A cell of Zozidida. In a win it pulses and burns, stars burst instead, and a joker shows what it stands for.
class DududuroValecItemScript final : public SymbolCell
{
public:
    void Animate(const CellWin& part) override;
    void StopAnimation() override;

private:
    void Awake() override;
    void ShowSpecialEffect(int type);

    FireSpriteSheet* Fire = nullptr;
};
} // namespace glimmerpot
