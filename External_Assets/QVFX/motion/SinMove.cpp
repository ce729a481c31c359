/*
 * Offsets a node from a fixed centre by a sine of its running time. The time is set when the node
 * is first enabled and advanced in Update2(), which needs it to be set.
 */
#include "External_Assets/QVFX/motion/SinMove.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Random.hpp"

#include <cmath>

namespace glimmerpot
{
REGISTER_COMPONENT(SinMove);

void SinMove::Configure(const Attributes& attributes)
{
    Motion::Configure(attributes);
    attributes.Read("moveType", _MoveType);
    attributes.Read("distance", _Distance);
    attributes.Read("speed", _Speed);
    attributes.Read("angle", _Angle);
    attributes.Read("startTime", _StartTime);
    // The centre defaults to where the node stands now. Target() depends on the "target"
    // attribute, so the base must be configured first.
    _ShiftX = attributes.Get("shiftX", Target().LocalPosition().x);
    _ShiftY = attributes.Get("shiftY", Target().LocalPosition().y);
}

void SinMove::OnEnable()
{
    // A time already set is kept. A random start lies between 0 and `_Speed` radians, not anywhere
    // in the wave.
    if (!m_CurrentTime)
        m_CurrentTime = _StartTime == RANDOM_START ? Random::Range(0.0f, _Speed) : _StartTime;
}

void SinMove::Update2()
{
    const double time = *m_CurrentTime += GetDeltaTime() * _Speed;
    const auto wave = static_cast<float>(std::sin(_MoveType == 1 ? std::fmod(time, 3.14) : time));
    Target().SetLocalPosition(MathHelper::VectorFromAngle(_Angle) * _Distance * wave + Vec2(_ShiftX, _ShiftY));
}
} // namespace glimmerpot
