#pragma once

#include "game/components/SymbolCell.hpp"

namespace glimmerpot
{
/// A cell of Books. `featureSymbols` lists the second pictures, which a symbol shows while it is the one that expands.
class BooksValecItemScript final : public SymbolCell
{
public:
    /// Which symbol shows its second picture from now on; 0 for none.
    void SetFeatureSymbol(int symbol);
    /// Turns into that symbol, as the expansion reaches this cell.
    void BecomeFeatureSymbol();

    void Animate(const CellWin& part) override { LightUp(part.lineColor); }

private:
    void Configure(const Attributes& attributes) override;
    void ShowPicture(int type) override;

    std::vector<Sprite> m_featurePictures;
    int m_featureSymbol = 0;
};
} // namespace glimmerpot
