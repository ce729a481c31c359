#pragma once

#include "game/components/SymbolCell.hpp"

namespace glimmerpot
{
/// A cell of Hunters. In a win with wilds it first shows the win's symbol under a badge, one of `multipliers` by the
/// number of wilds; then it pulses, or shines for the hunter and the cabin. A pinned cell wears a chain.
class HuntersValecItemScript final : public SymbolCell
{
public:
    void SetIsStatic(bool isStatic) override;
    void Animate(const CellWin& part) override;
    void StopAnimation() override;

private:
    void Configure(const Attributes& attributes) override;
    void Awake() override;

    void ShowWilds(const WinLineVo& win);
    void ShowMultiplier(int wildCount);
    void SequenceComplete();

    std::vector<Sprite> m_multipliers;
    Node* ShineAnimation = nullptr;
    Node* Chain = nullptr;
    Image* MultiplierImageRenderer = nullptr;
};
} // namespace glimmerpot
