/*
 * Flies fireballs from a ring around the node to a point near its middle and reuses them. The
 * node's inactive children are the pool: CreateFireBall takes one or instantiates another, and the
 * end of the flight deactivates it and dispatches SignalLanded.
 */
#include "app/screens/winPopup/FireballSwarm.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/Randomizer.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Random.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/tween/Tweens.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(FireballSwarm);

namespace
{
constexpr float NEAREST_START = 550;
constexpr float FARTHEST_START = 600;
constexpr Vec2 LANDING_POINT{0, -35};
} // namespace

void FireballSwarm::CreateFireBall(float progress)
{
    Node& fireball = GetFireBallFromPool();
    fireball.SetActive(true);
    fireball.SetLocalPosition(Randomizer::OutsideCirclePos(NEAREST_START, FARTHEST_START));
    // Needs the position set just before, since the angle is worked out from it.
    fireball.SetRotation(MathHelper::RotationFromVectors({0, 0}, fireball.WorldPosition(), 90));
    // A flight takes 0.9 seconds at progress 0, 0.65 at 0.5 and 0.4 at 1.
    Tweens::LocalMove(fireball, LANDING_POINT, (1 - progress) * 0.5f + 0.4f)
        .SetEase(Ease::Linear)
        .OnComplete([this, &fireball] {
            fireball.SetActive(false);
            SignalLanded.Dispatch();
        });
}

void FireballSwarm::SetAllFireballToPool()
{
    // Flights stop first; a ball freed while still tweened could be taken again and pulled by two
    // flights.
    Tweens::KillUnder(GetNode());
    for (Node* fireball : GetNode().Children())
        fireball->SetActive(false);
}

void FireballSwarm::Configure(const Attributes& attributes)
{
    FireballPrefabs = attributes.Require<std::vector<std::string>>("fireballs");
}

Node& FireballSwarm::GetFireBallFromPool()
{
    // Any inactive child is taken for a free fireball, so nothing else belongs under this node.
    for (Node* fireball : GetNode().Children())
        if (!fireball->IsActive())
            return *fireball;
    return Templates::Instantiate(FireballPrefabs[Random::Range(0, static_cast<int>(FireballPrefabs.size()))],
                                  GetNode());
}
} // namespace glimmerpot
