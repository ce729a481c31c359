/*
 * Turns a node along half a sine wave, out to the second angle and back, then starts over.
 */
#include "External_Assets/QVFX/motion/ReflectorComponent.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

#include <cmath>

namespace glimmerpot
{
REGISTER_COMPONENT(ReflectorComponent);

void ReflectorComponent::Configure(const Attributes& attributes)
{
    Motion::Configure(attributes);
    attributes.Read("animateRotation", animateRotation);
    attributes.Read("angle", _Angle);
    attributes.Read("speed", _Speed);
    attributes.Read("timeStart", _TimeStart);
    attributes.Read("shiftAngle", _ShiftAngle);
}

void ReflectorComponent::Update2()
{
    if (!animateRotation)
        return;
    m_Time += GetDeltaTime() * _Speed;
    // The remainder picks the shorter way round: from 350 to 10 the difference of -340 becomes a
    // turn of +20.
    const float shortestWay = std::remainder(_Angle.y - _Angle.x, 360.0f);
    // The last frame may carry the time past pi, where the sine is negative; the clamp holds the
    // first angle.
    Target().SetRotation(_ShiftAngle + _Angle.x + shortestWay * glm::clamp(std::sin(m_Time), 0.0f, 1.0f));
    if (m_Time >= 3.14f)
        m_Time = 0;
}
} // namespace glimmerpot
