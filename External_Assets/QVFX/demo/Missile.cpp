/*
 * Moves a missile each frame, turns it toward its target and replaces it with a burst on a hit.
 * Start picks a random target and SetNearbyTarget can swap it for the nearest. Without a target
 * the missile keeps its direction but can still hit something.
 */
#include "External_Assets/QVFX/demo/Missile.hpp"

#include "External_Assets/QVFX/motion/RotateToTarget.hpp"
#include "External_Assets/Utils/MathHelper.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Random.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/tween/Tweens.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(Missile);

namespace
{
constexpr float FACING_DEGREES = 0.16f;

std::vector<Node*> Targets()
{
    return Scene::Current().Root().Require("Targets").Children();
}
} // namespace

void Missile::SetNearbyTarget()
{
    const auto distance = [this](const Node* node) {
        // World positions are compared because the targets have another parent node than the
        // missile may have.
        return glm::distance(node->WorldPosition(), GetNode().WorldPosition());
    };
    if (const auto targets = Targets(); !targets.empty())
        m_target = std::ranges::min(targets, {}, distance);
}

void Missile::Configure(const Attributes& attributes)
{
    attributes.Read("moveSpeed", MoveSpeed);
    attributes.Read("rotateSpeed", RotateSpeed);
    attributes.Read("tracking", Tracking);
    Explosion = attributes.Require<std::string>("explosion");
}

void Missile::Start()
{
    if (const auto targets = Targets(); !targets.empty())
        m_target = targets[Random::Range(0, static_cast<int>(targets.size()))];
}

void Missile::Update()
{
    Node& node = GetNode();
    const float seconds = Time::Delta();
    node.SetLocalPosition(node.LocalPosition() + MathHelper::VectorFromAngle(-node.Rotation()) * MoveSpeed * seconds);
    m_sinceFaced += seconds;
    // The order matters, as TurnToward itself turns the node and must not run during the straight
    // flight. With Tracking at 0.5 the first turn comes after half a second, then one each frame
    // until the result is below 0.16, which restarts the wait.
    if (m_target && m_sinceFaced >= Tracking &&
        RotateToTarget::TurnToward(node, m_target->WorldPosition(), -90, RotateSpeed * seconds) < FACING_DEGREES)
        m_sinceFaced = 0;

    // Each target is tested, not just the one being followed.
    for (const Node* target : Targets())
        if (target->Name() == "Cube" && target->WorldRect().Contains(node.WorldPosition()))
            return Burst();
}

void Missile::Burst() const
{
    // The burst joins the missile's parent, so the local position and rotation carry over
    // unchanged. The missile must have a parent.
    Node& burst = Templates::Instantiate(Explosion, *GetNode().Parent());
    burst.SetLocalPosition(GetNode().LocalPosition());
    burst.SetRotation(GetNode().Rotation());
    Tweens::Delay(burst, 1, [&burst] { burst.Destroy(); });
    GetNode().Destroy();
}
} // namespace glimmerpot
