#pragma once

#include "External_Assets/Utils/layout/LineLayout.hpp"

namespace glimmerpot
{
/// Places centre-pivoted items one below another within its node.
class AlignFormaterVertical : public LineLayout
{
public:
    /// Returns `GetHeight()`.
    float RefreshPosition() const;
    /// Of the active items with their margins and the spaces.
    float GetHeight() const;
    /// Places the items from `start` downward, measured from the top edge.
    void Align(float start) const;

    Alignment _AlignHorizontal = Alignment::Center;
    Alignment _AlignVertical = Alignment::Center;

private:
    void Configure(const Attributes& attributes) override;
    void LayOut() override { RefreshPosition(); }
    float RankOf(const Node& item) const override { return -item.AnchoredPosition().y; }
    void Anchor(Node& item) const override { item.SetAnchors({0, 1}, {0, 1}); }

    /// Top and bottom.
    Vec2 MarginsOf(const Node& item) const;
};
} // namespace glimmerpot
