#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Signal.hpp"
#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// A flying coin: it bursts out of a point, homes in on its goal ever faster, and returns to the pool once past it.
/// It moves per frame, whatever the time scale.
class MoveFromCircle : public Component
{
public:
    /// The positions are in world space.
    void Init(Vec2 startPosition, Vec2 goalPosition, float initScale);

    /// Its listeners are removed after every flight.
    Signal<> SIGNAL_COMPLETED;

private:
    void Update() override;
    void Land();

    /// Where the flight began, after the random offset.
    Vec2 m_StartPosition{0, 0};
    Vec2 m_GoalPosition{0, 0};
    /// The direction and the dying strength of the burst.
    Vec2 m_VectorPower{0, 0};
    /// Towards the goal, as of the last frame.
    Vec2 m_Direction{0, 0};
    float m_SecondPower = 0;
    float m_CurrentSpeed = 0;
    float m_LastDistace = 0;
    bool m_flying = false;
};
} // namespace glimmerpot
