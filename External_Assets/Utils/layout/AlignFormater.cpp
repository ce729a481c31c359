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
    for (const Node* item : ActiveItems())
        AdoptFittedFontSize(*item);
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
        const Text* text = DynamicTextOf(*item);
        const float blankOnLeft = text ? (item->Size().x - width) * text->Alignment().x : 0;
        const float x = start + margins.x - blankOnLeft + item->Size().x / 2 + _ShiftX;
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

Text* AlignFormater::DynamicTextOf(const Node& item) const
{
    return _DynamicText ? item.GetComponent<Text>() : nullptr;
}

void AlignFormater::AdoptFittedFontSize(const Node& item) const
{
    const auto* hint = item.GetComponent<DynamicTextFormater>();
    if (Text* text = DynamicTextOf(item); text && (!hint || hint->_DynamicTextSize))
        text->SetFontSize(text->ShownFontSize());
}

float AlignFormater::WidthOf(const Node& item) const
{
    const Text* text = DynamicTextOf(item);
    if (!text)
        return item.Size().x;
    return item.Size().x > 0 ? std::min(text->PreferredWidth(), item.Size().x) : text->PreferredWidth();
}

Vec2 AlignFormater::MarginsOf(const Node& item) const
{
    const auto* margin = _MarginFormat ? item.GetComponent<MarginFormater>() : nullptr;
    return margin ? Vec2(margin->_Left, margin->_Right) : Vec2(0);
}
} // namespace glimmerpot
