/*
 * Runs a scale wave and a spin on one node, each with its own switch. The angle limit comes after
 * the spin, so that a turn past it is corrected in the same frame.
 */
#include "External_Assets/QVFX/motion/ScaleComponent.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace glimmerpot
{
REGISTER_COMPONENT(ScaleComponent);

void ScaleComponent::Configure(const Attributes& attributes)
{
    Motion::Configure(attributes);
    attributes.Read("moveType", _MoveType);
    attributes.Read("animateRotation", animateRotation);
    attributes.Read("rotationSpeed", _rotationSpeed);
    attributes.Read("animateScale", animateScale);
    attributes.Read("scaleX", scaleX);
    attributes.Read("scaleY", scaleY);
    attributes.Read("scaleSpeed", _scaleSpeed);
    attributes.Read("scaleSize", scaleSize);
    _EnableInAngle = attributes.Read("inAngle", _DotationInAngle);
}

void ScaleComponent::Update2()
{
    if (animateScale && _scaleSpeed != 0)
        Pulse();
    if (animateRotation)
        Spin(_rotationSpeed);
    if (_EnableInAngle)
        LimitAngle();
}

void ScaleComponent::Pulse()
{
    m_interator += GetDeltaTime() / _scaleSpeed;
    // Cutting the wave at 3.14 keeps the sine from going below 0, which makes the bounce. The
    // plain wave is shifted into 0 to 1 and so begins midway, at 1.125 for sizes 1 to 1.25.
    const double t = _MoveType != 0 ? std::sin(std::fmod(m_interator, 3.14)) : (std::sin(m_interator) + 1) * 0.5;
    ScaleBetween(scaleSize, static_cast<float>(t), scaleX, scaleY);
}

// The sign of the speed decides which side of the limit counts as past it. With a limit of 0.5 and
// a positive speed, the jump comes beyond 60 degrees, since the sine of 30 is 0.5.
void ScaleComponent::LimitAngle() const
{
    const float sine = std::sin(glm::radians(Target().Rotation()) / 2);
    if (_rotationSpeed >= 0 ? sine > _DotationInAngle.y : sine < _DotationInAngle.y)
        Target().SetRotation(180 * glm::sign(_DotationInAngle.x));
}
} // namespace glimmerpot
