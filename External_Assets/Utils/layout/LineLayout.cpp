#include "External_Assets/Utils/layout/LineLayout.hpp"

#include "platform/scene/Attributes.hpp"

#include <algorithm>

namespace glimmerpot
{
void LineLayout::AutoSelect()
{
    std::vector<Node*> children = GetNode().Children();
    std::ranges::stable_sort(children, {}, [this](const Node* child) { return RankOf(*child); });
    _Transforms.assign(children.begin(), children.end());
    for (Node* child : children)
        child->SetAnchors({0, 1}, {0, 1});
}

void LineLayout::ReadHorizontal(const Attributes& attributes, Alignment& alignment)
{
    attributes.Read("align", alignment,
                    {{"left", Alignment::Start}, {"center", Alignment::Center}, {"right", Alignment::End}});
}

void LineLayout::Configure(const Attributes& attributes)
{
    if (!attributes.Read("items", _Transforms))
        for (Node* child : GetNode().Children())
            _Transforms.emplace_back(child);
    for (const Handle<Node>& item : _Transforms)
        Anchor(*item);

    attributes.Read("marginFormat", _MarginFormat);
    attributes.Read("shiftX", _ShiftX);
    attributes.Read("shiftY", _ShiftY);
    attributes.Read("space", _Space);
    attributes.Read("autoRefresh", _AutoRefresh);
    attributes.Read("refreshTime", _RefreshTime);
    attributes.Read("refreshOnEnable", _RefreshOnEnable);
}

std::vector<Node*> LineLayout::ActiveItems() const
{
    std::vector<Node*> items;
    for (const Handle<Node>& item : _Transforms)
        if (item && item->IsActive() && !item->IsBeingDestroyed())
            items.push_back(item.Get());
    return items;
}

float LineLayout::TotalSpace() const
{
    return _Space * std::max(static_cast<float>(ActiveItems().size()) - 1, 0.0f);
}

void LineLayout::OnEnable()
{
    if (_RefreshOnEnable)
        LayOut();
}

void LineLayout::Update2()
{
    if (!_AutoRefresh || GetTime() < m_LastTime)
        return;
    m_LastTime = GetTime() + _RefreshTime;
    LayOut();
}
} // namespace glimmerpot
