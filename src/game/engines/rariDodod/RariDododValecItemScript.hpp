#pragma once

#include "game/components/SymbolCell.hpp"

namespace glimmerpot
{
/// A cell of RariDodod. In a win it pulses, or shines if it is a wild or a scatter.
class RariDododValecItemScript final : public SymbolCell
{
public:
    void Animate(const CellWin& part) override;
    void StopAnimation() override;

private:
    void Awake() override;

    Node* ShineAnimation = nullptr;
};
} // namespace glimmerpot
