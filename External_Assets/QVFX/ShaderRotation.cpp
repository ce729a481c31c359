/*
 * Turns the picture by an angle that survives disabling, as nothing here resets it.
 */
#include "External_Assets/QVFX/ShaderRotation.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(ShaderRotation);

void ShaderRotation::Configure(const Attributes& attributes)
{
    attributes.Read("rotationSpeed", _RotationSpeed);
}

void ShaderRotation::Animate(Material& material, float seconds)
{
    // Written before it advances, so each step shows the angle reached by the previous one.
    material.SetFloat("_rZ", m_currentRotationSpeed);
    m_currentRotationSpeed += seconds * _RotationSpeed;
}

} // namespace glimmerpot
