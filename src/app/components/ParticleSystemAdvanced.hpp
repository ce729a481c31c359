#pragma once

#include "app/components/ParticleSystemAutoDestroy.hpp"

namespace glimmerpot
{

/// Draws the particle system of its node with a shared material, and may remove the node when that has died out.
class ParticleSystemAdvanced : public ParticleSystemAutoDestroy
{
public:
    bool _AutoDestroy = true;
    bool _BlendModeAdd = false;
    bool _Colorize = true;
    Sprite _Texture; ///< Without one the system keeps its own sprites and blend.

private:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Handle<ParticleSystem> m_ParticleSystem;
};

} // namespace glimmerpot
