/*
 * Puts `_Moving` at the target's world position plus an offset, and can hold its scale against its
 * parent's. Until both nodes are set, nothing happens.
 */
#include "External_Assets/QVFX/motion/MovingWithObject.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(MovingWithObject);

void MovingWithObject::Refresh()
{
    if (!_Moving || !_Target)
        return;
    // The x scale stands for both axes, so the parent is taken to be scaled evenly.
    const float parentScale = _Moving->Parent() ? _Moving->Parent()->WorldScale().x : 1;
    Vec2 position = _Target->WorldPosition() + _Offset * parentScale;
    // With the defaults, y goes no higher than 480 / 2 - 25 = 215.
    if (_TopBorder)
        position.y = std::min(position.y, static_cast<float>(_DefaultResolution) / 2 - _HeightBordersOffset);
    _Moving->SetWorldPosition(position);
    // The division cancels the parent's scale: under a parent at 2, a wanted scale of 1 becomes a
    // local 0.5.
    if (_GlobalScale && parentScale != 0)
        _Moving->SetScale(_TargetGlobalScale / parentScale + _TargetGlobalScaleOffset * parentScale);
}

void MovingWithObject::Configure(const Attributes& attributes)
{
    attributes.Read("topBorder", _TopBorder);
    attributes.Read("defaultResolution", _DefaultResolution);
    attributes.Read("heightBordersOffset", _HeightBordersOffset);
    _GlobalScale = attributes.Read("globalScale", _TargetGlobalScale);
    attributes.Read("globalScaleOffset", _TargetGlobalScaleOffset);
    attributes.Read("offset", _Offset);
    attributes.Read("target", _Target);
    attributes.Read("moving", _Moving);
}
} // namespace glimmerpot
