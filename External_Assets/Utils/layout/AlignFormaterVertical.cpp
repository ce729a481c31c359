/*
 * Stacks the active items from top to bottom: their total height gives the starting y, and each
 * item placed moves it further down. Items are anchored to the top left corner, so y is 0 at the
 * top edge and negative below it.
 */
#include "External_Assets/Utils/layout/AlignFormaterVertical.hpp"

#include "External_Assets/Utils/layout/LayoutHints.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(AlignFormaterVertical);

float AlignFormaterVertical::RefreshPosition() const
{
    const float height = GetHeight();
    // A stack of 200 in a node 300 high gives -100, so a share of one half starts it 50 below the
    // top edge.
    Align((height - GetNode().Size().y) * ShareOf(_AlignVertical));
    return height;
}

float AlignFormaterVertical::GetHeight() const
{
    float total = TotalSpace();
    for (const Node* item : ActiveItems())
        total += MarginsOf(*item).x + item->Size().y + MarginsOf(*item).y;
    return total;
}

void AlignFormaterVertical::Align(float start) const
{
    for (Node* item : ActiveItems())
    {
        const Vec2 margins = MarginsOf(*item);
        const Vec2 size = item->Size();
        // An item 100 wide in a node of 300 gets its centre at 50, 150 or 250 for shares of 0, one
        // half and 1.
        const float x = size.x / 2 + (GetNode().Size().x - size.x) * ShareOf(_AlignHorizontal);
        item->SetAnchoredPosition({x + _ShiftX, start - margins.x - size.y / 2 + _ShiftY});
        // Takes the same terms as the sum in `GetHeight`; a change to one needs the same change in
        // the other.
        start -= margins.x + size.y + margins.y + _Space;
    }
}

void AlignFormaterVertical::Configure(const Attributes& attributes)
{
    LineLayout::Configure(attributes);
    ReadHorizontal(attributes, _AlignHorizontal);
    attributes.Read("valign", _AlignVertical,
                    {{"top", Alignment::Start}, {"middle", Alignment::Center}, {"bottom", Alignment::End}});
}

Vec2 AlignFormaterVertical::MarginsOf(const Node& item) const
{
    const auto* margin = _MarginFormat ? item.GetComponent<MarginVertical>() : nullptr;
    return margin ? Vec2(margin->_Top, margin->_Bottom) : Vec2(0);
}
} // namespace glimmerpot
