#pragma once

#include "platform/render/ParticleSystem.hpp"

namespace glimmerpot
{

/// Destroys its node once the particle system on it has died out.
class ParticleSystemAutoDestroy : public Component
{
protected:
    void Start() override;
    void Update() override;

private:
    Handle<ParticleSystem> ps;
};

} // namespace glimmerpot
