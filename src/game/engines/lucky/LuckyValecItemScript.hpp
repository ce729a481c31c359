#pragma once

#include "game/components/SymbolCell.hpp"

namespace glimmerpot
{
/// A cell of Lucky. In a win it flips, or shines if it is a high symbol. A pinned scatter has a picture of its own,
/// which follows the symbols' in the template.
class LuckyValecItemScript final : public SymbolCell
{
public:
    void Animate(const CellWin& part) override;
    void StopAnimation() override;
    /// Becomes a scatter, and looks like a pinned one until it gets its next symbol.
    void KeepPinnedScatter();

private:
    void Awake() override;
    void ShowPicture(int type) override;

    Node* ShineAnimation = nullptr;
};
} // namespace glimmerpot
