/*
 * Looks up the particle system at the start and checks it on each update; without one the node is
 * left alone.
 */
#include "app/components/ParticleSystemAutoDestroy.hpp"

#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(ParticleSystemAutoDestroy);

void ParticleSystemAutoDestroy::Start()
{
    ps = GetNode().GetComponent<ParticleSystem>();
}

void ParticleSystemAutoDestroy::Update()
{
    if (ps && !ps->IsAlive())
        GetNode().Destroy();
}

} // namespace glimmerpot
