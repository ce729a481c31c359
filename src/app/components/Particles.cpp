/*
 * Writes the gravity again on every update. The setting is shared, so among several such
 * components the last to update wins.
 */
#include "app/components/Particles.hpp"

#include "platform/render/ParticleSystem.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(Particles);

void Particles::Configure(const Attributes& attributes)
{
    attributes.Read("x", x);
    attributes.Read("y", y);
}

void Particles::Update()
{
    ParticleSystem::SetGravity({x, y});
}

} // namespace glimmerpot
