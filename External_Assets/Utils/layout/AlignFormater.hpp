#pragma once

#include "External_Assets/Utils/layout/LineLayout.hpp"
#include "External_Assets/Utils/layout/TextWrapper.hpp"

namespace glimmerpot
{
/// Places centre-pivoted items side by side within its node's width.
class AlignFormater : public LineLayout
{
public:
    void RefreshPosition();
    /// Of the active items with their margins, without the spaces.
    float GetTotalWidth() const;
    /// Places the items from `start` on, measured from the left edge.
    void Align(float start) const;
    /// 0 for a text aligned left, 1 centred, 2 right.
    static int GetTextAlignment(const TextWrapper& text);

    /// A text takes only the room of its letters.
    bool _DynamicText = false;
    /// Put every item at the height `_ShiftY`.
    bool _CenterAlign = false;
    Alignment _Align = Alignment::Center;

private:
    void Configure(const Attributes& attributes) override;
    void LayOut() override { RefreshPosition(); }
    float RankOf(const Node& item) const override { return item.AnchoredPosition().x; }
    void Anchor(Node& item) const override { item.SetAnchors({0, item.AnchorMin().y}, {0, item.AnchorMax().y}); }

    /// Holds no text unless the item is one that is measured by its letters.
    TextWrapper DynamicTextOf(const Node& item) const;
    void AdoptFittedFontSize(const Node& item) const;
    float WidthOf(const Node& item) const;
    /// Left and right.
    Vec2 MarginsOf(const Node& item) const;
};
} // namespace glimmerpot
