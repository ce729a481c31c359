/*
 * Moves the node by a fixed step each frame and wraps it round between two ends.
 */
#include "External_Assets/QVFX/motion/LeftRightMove.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(LeftRightMove);

void LeftRightMove::Configure(const Attributes& attributes)
{
    Motion::Configure(attributes);
    attributes.Read("ends", _DimesionX);
    attributes.Read("speed", _Speed);
    attributes.Read("isLeft", _IsLeft);
}

// The step takes no account of frame time. With ends (100, -100) and speed 1, a node at -100 going
// left would reach -101, so it is put at 100.
void LeftRightMove::Update2()
{
    const float right = _DimesionX.x;
    const float left = _DimesionX.y;
    const float x = Target().LocalPosition().x + (_IsLeft ? -_Speed : _Speed);
    if (_IsLeft)
        Target().SetLocalX(x < left ? right : x);
    else
        Target().SetLocalX(x > right ? left : x);
}
} // namespace glimmerpot
