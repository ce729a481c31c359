/*
 * Lays the active items out in a row: it measures their total width, turns the room left in the
 * node into a starting x according to the alignment, and walks the items from there. The measuring
 * and the walk share the same width and margin helpers, so that the row ends where the total says.
 */
#include "External_Assets/Utils/layout/AlignFormater.hpp"

#include "External_Assets/Utils/layout/LayoutHints.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(AlignFormater);

void AlignFormater::RefreshPosition()
{
    // Font sizes are settled before anything is measured, because the width of a text depends on
    // them.
    for (const Node* item : ActiveItems())
        AdoptFittedFontSize(*item);
    // In a node 500 wide, items of 300 and spaces of 20 leave 180, so a share of one half starts
    // the row at 90.
    Align((GetNode().Size().x - GetTotalWidth() - TotalSpace()) * ShareOf(_Align));
}

float AlignFormater::GetTotalWidth() const
{
    float total = 0;
    for (const Node* item : ActiveItems())
        total += MarginsOf(*item).x + WidthOf(*item) + MarginsOf(*item).y;
    return total;
}

void AlignFormater::Align(float start) const
{
    for (Node* item : ActiveItems())
    {
        const Vec2 margins = MarginsOf(*item);
        const float width = WidthOf(*item);
        const TextWrapper text = DynamicTextOf(*item);
        const int alignment = text.Text ? GetTextAlignment(text) : 0;
        // If the letters take 120 of a box of 200, the blank on their left is 0 for a left-aligned
        // text, 40 for a centred one and 80 for a right-aligned one.
        const float blankOnLeft = (item->Size().x - width) * static_cast<float>(alignment) / 2;
        // A right-aligned text stands its left margin further to the left, where the others stand it to the right.
        const float leftMargin = alignment == 2 ? -margins.x : margins.x;
        // The position is that of the box's centre, so half of the full box is added even where
        // only the letters count in the row.
        const float x = start + leftMargin - blankOnLeft + item->Size().x / 2 + _ShiftX;
        item->SetAnchoredPosition({x, _CenterAlign ? _ShiftY : item->AnchoredPosition().y});
        start += margins.x + width + margins.y + _Space;
    }
}

void AlignFormater::Configure(const Attributes& attributes)
{
    LineLayout::Configure(attributes);
    attributes.Read("dynamicText", _DynamicText);
    attributes.Read("centerAlign", _CenterAlign);
    ReadHorizontal(attributes, _Align);
}

int AlignFormater::GetTextAlignment(const TextWrapper& text)
{
    const float share = text.Text ? text.Text->Alignment().x : 0;
    // Rounds the share to the nearest of left, middle and right; a missing text counts as left.
    return share < 0.25f ? 0 : share < 0.75f ? 1 : 2;
}

TextWrapper AlignFormater::DynamicTextOf(const Node& item) const
{
    return {.Text = _DynamicText ? item.GetComponent<Text>() : nullptr};
}

void AlignFormater::AdoptFittedFontSize(const Node& item) const
{
    const auto* hint = item.GetComponent<DynamicTextFormater>();
    // A text without a hint adopts its shown size too; a hint matters only when it switches this
    // off.
    if (Text* text = DynamicTextOf(item).Text; text && (!hint || hint->_DynamicTextSize))
        text->SetFontSize(text->ShownFontSize());
}

float AlignFormater::WidthOf(const Node& item) const
{
    const TextWrapper text = DynamicTextOf(item);
    if (!text.Text)
        return item.Size().x;
    // The box caps the width of the letters, but a box without width sets no limit.
    return item.Size().x > 0 ? std::min(text.GetPreferredWidth(), item.Size().x) : text.GetPreferredWidth();
}

Vec2 AlignFormater::MarginsOf(const Node& item) const
{
    const auto* margin = _MarginFormat ? item.GetComponent<MarginFormater>() : nullptr;
    return margin ? Vec2(margin->_Left, margin->_Right) : Vec2(0);
}
} // namespace glimmerpot
