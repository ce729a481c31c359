/*
 * Turns a node by a share of the angle still missing each frame, so that it slows down as it nears
 * its aim.
 */
#include "External_Assets/QVFX/motion/RotateToTarget.hpp"

#include "External_Assets/QVFX/motion/Motion.hpp"
#include "External_Assets/Utils/MathHelper.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

#include <cmath>

namespace glimmerpot
{
REGISTER_COMPONENT(RotateToTarget);

float RotateToTarget::TurnToward(Node& node, Vec2 goal, float shiftAngle, float t)
{
    const float aim = MathHelper::RotationFromVectors(node.WorldPosition(), goal, shiftAngle);
    // Both angles are in world space, and the remainder keeps the way within 180 degrees either
    // side. The difference can be added to the local rotation, as the parents' part is already in
    // it.
    const float way = std::remainder(aim - Motion::WorldRotation(node), 360.0f);
    const float turn = way * glm::clamp(t, 0.0f, 1.0f);
    node.SetRotation(node.Rotation() + turn);
    return std::abs(way - turn);
}

void RotateToTarget::Configure(const Attributes& attributes)
{
    attributes.Read("speed", speed);
    attributes.Read("target", target);
}

void RotateToTarget::Update2()
{
    // At speed 5 a 0.02-second frame covers a tenth: 90 degrees off becomes 81.
    if (target)
        TurnToward(GetNode(), target->WorldPosition(), 0, GetDeltaTime() * speed);
}
} // namespace glimmerpot
