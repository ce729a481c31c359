/*
 * Gives the moving components their shared steps for scaling and turning a node, and the rotation
 * summed over its parents.
 */
#include "External_Assets/QVFX/motion/Motion.hpp"

#include "platform/scene/Attributes.hpp"

#include <cmath>

namespace glimmerpot
{
float Motion::WorldRotation(const Node& node)
{
    return node.Rotation() + (node.Parent() ? WorldRotation(*node.Parent()) : 0);
}

void Motion::Configure(const Attributes& attributes)
{
    attributes.Read("target", target);
}

// An axis that is not chosen keeps its present scale.
void Motion::ScaleBetween(Vec2 range, float t, bool x, bool y) const
{
    const float scale = std::lerp(range.x, range.y, glm::clamp(t, 0.0f, 1.0f));
    const Vec2 current = Target().Scale();
    Target().SetScale({x ? scale : current.x, y ? scale : current.y});
}

void Motion::Spin(float seconds) const
{
    // Zero means no turn and would divide by zero; a 0.5-second frame of a 2-second turn adds 90
    // degrees.
    if (seconds != 0)
        Target().SetRotation(std::fmod(Target().Rotation() + GetDeltaTime() * 360 / seconds, 360.0f));
}
} // namespace glimmerpot
