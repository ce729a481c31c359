/*
 * Moves a coin by the sum of two velocities: a burst in a random direction that dies down, and a
 * pull towards the goal that grows. `Init` draws the random values and starts the flight, `Update`
 * advances it by one step per frame, and `Land` ends it. The node needs a `PoolableItemGO`,
 * through which it is given back.
 */
#include "app/components/MoveFromCircle.hpp"

#include "External_Assets/Utils/canvas/CanvasScalerCustom.hpp"
#include "External_Assets/Utils/pool/PoolableItemGO.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Random.hpp"
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace glimmerpot
{
REGISTER_COMPONENT(MoveFromCircle);

namespace
{
// In design units and frames.
constexpr float START_RADIUS = 50;
constexpr float WEAKEST_BURST = 3;
constexpr float STRONGEST_BURST = 4.5f;
// Taken off per frame, so a burst lasts about 20 frames at its weakest and 30 at its strongest.
constexpr float BURST_DECAY = 0.15f;
constexpr float FASTEST_START = 0.3f;
constexpr float ACCELERATION = 0.19f;

/// Within this many pixels of the goal the coin shrinks to the size of the top bar's.
constexpr float SHRINK_DISTANCE = 100;
constexpr float SMALLEST_SCALE = 0.7f;

Vec2 Heading(float radians)
{
    // The angle is measured from the y axis: 0 gives (0, 1) and a quarter turn gives (1, 0).
    // `Update` therefore passes x before y to `atan2`.
    return {std::sin(radians), std::cos(radians)};
}
} // namespace

void MoveFromCircle::Init(Vec2 startPosition, Vec2 goalPosition, float initScale)
{
    const float unit = CanvasScalerCustom::CanvasScale().x;
    m_VectorPower = Heading(glm::radians(Random::Range(0.0f, 360.0f)));
    m_StartPosition = startPosition + m_VectorPower * Random::Value() * START_RADIUS * unit;
    m_GoalPosition = goalPosition;
    m_SecondPower = Random::Range(WEAKEST_BURST, STRONGEST_BURST) * unit;
    m_CurrentSpeed = Random::Range(0.0f, FASTEST_START) * unit;
    // Gives the first `Update` a distance to compare with.
    m_LastDistace = glm::distance(m_StartPosition, goalPosition);
    m_flying = true;
    GetNode().SetScale(initScale);
    GetNode().SetWorldPosition(m_StartPosition);
}

void MoveFromCircle::Update()
{
    if (!m_flying)
        return;
    const float unit = CanvasScalerCustom::CanvasScale().x;
    m_SecondPower = std::max(0.0f, m_SecondPower - BURST_DECAY * unit);
    m_CurrentSpeed += ACCELERATION * unit;

    Vec2 position = GetNode().WorldPosition();
    const Vec2 toGoal = m_GoalPosition - position;
    m_Direction = Heading(std::atan2(toGoal.x, toGoal.y));
    position += m_VectorPower * m_SecondPower + m_Direction * m_CurrentSpeed;
    GetNode().SetWorldPosition(position);

    const float distance = glm::distance(position, m_GoalPosition);
    // At 85 pixels the scale is 0.85; from 70 pixels inwards it stays at 0.7. The scale given to
    // `Init` no longer counts here.
    if (distance < SHRINK_DISTANCE)
        GetNode().SetScale(std::max(distance / SHRINK_DISTANCE, SMALLEST_SCALE));
    // A growing distance means that the goal has been passed, but only after the burst, which may
    // itself carry the coin away. The exchange stands first so that the distance is stored on
    // every frame. `std::max` ends the burst at exactly 0, so the equality test works.
    if (std::exchange(m_LastDistace, distance) < distance && m_SecondPower == 0)
        Land();
}

void MoveFromCircle::Land()
{
    m_flying = false;
    // Listeners hear of the landing before they are removed and before the node goes back, so a
    // reused coin does not call those of its last flight.
    SIGNAL_COMPLETED.Dispatch();
    SIGNAL_COMPLETED.RemoveAllListeners();
    GetNode().RequireComponent<PoolableItemGO>()._destroy();
}
} // namespace glimmerpot
