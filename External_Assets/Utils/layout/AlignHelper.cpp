/*
 * Places the node's children on a grid, row by row in their order, skipping the ignored ones so
 * that they leave no gap. The result of reading `itemsWidth` also decides whether the layout runs
 * at all.
 */
#include "External_Assets/Utils/layout/AlignHelper.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(AlignHelper);

void AlignHelper::RefreshPosition() const
{
    // A row of 0 items would divide by zero below.
    if (!_Enabled || _ItemsWidth < 1)
        return;
    std::vector<Node*> items = GetNode().Children();
    for (const Handle<Node>& ignored : _IgnoreListTransforms)
        std::erase(items, ignored.Get());

    const int count = static_cast<int>(items.size());
    // Three columns 100 apart give an offset of -100, so they stand at -100, 0 and 100. A short
    // last row keeps to the same columns.
    const float offset = _CenterX ? _SpaceWidth * static_cast<float>(1 - std::min(count, _ItemsWidth)) / 2 : 0;
    for (int i = 0; i < count; ++i)
    {
        const Vec2 cell(i % _ItemsWidth, i / _ItemsWidth);
        items[i]->SetLocalPosition(Vec2(offset + _StartX, _StartY) + cell * Vec2(_SpaceWidth, _SpaceHeight));
    }
}

void AlignHelper::Configure(const Attributes& attributes)
{
    _Enabled = attributes.Read("itemsWidth", _ItemsWidth);
    attributes.Read("ignoreList", _IgnoreListTransforms);
    attributes.Read("spaceWidth", _SpaceWidth);
    attributes.Read("spaceHeight", _SpaceHeight);
    attributes.Read("startX", _StartX);
    attributes.Read("startY", _StartY);
    attributes.Read("centerX", _CenterX);
}
} // namespace glimmerpot
