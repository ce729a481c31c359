#pragma once

#include "game/components/SymbolCell.hpp"

namespace glimmerpot
{
/// A cell of Tigers. In a win it shines; a tiger also leaps forward, in a light of its own colour.
class TigersValecItemScript final : public SymbolCell
{
public:
    void Animate(const CellWin& part) override;
    void StopAnimation() override;
    /// Makes a tiger the wild, with a flash.
    void TurnWild();

private:
    void Awake() override;
    void Leap(Sequence& animation);
    void SequenceComplete();

    Node* ShineAnimation = nullptr;
    Node* ShineTigerAnimation = nullptr;
    Node* ShineShinyWild = nullptr;
};
} // namespace glimmerpot
