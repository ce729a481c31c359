/*
 * Adds to the angle at each step and writes it, with the clip line, into the material.
 */
#include "External_Assets/QVFX/ClipRotation.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(ClipRotation);

void ClipRotation::Configure(const Attributes& attributes)
{
    attributes.Read("rotationSpeed", _RotationSpeed);
    attributes.Read("clipY", _ClipY);
    attributes.Read("rotation", _Rotation);
}

void ClipRotation::Animate(Material& material, float seconds)
{
    // At 90 degrees per second a step of 0.1 seconds adds 9 degrees.
    _Rotation += seconds * _RotationSpeed;
    material.SetFloat("_Rotation", _Rotation);
    material.SetFloat("_ClipY", _ClipY);
}

} // namespace glimmerpot
