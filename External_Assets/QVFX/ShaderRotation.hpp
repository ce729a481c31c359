#pragma once

#include "External_Assets/QVFX/ShaderEffect.hpp"

namespace glimmerpot
{

/// Turns the picture inside its rectangle. Disabled, it leaves the picture as it stands.
class ShaderRotation : public ShaderEffect
{
public:
    ShaderRotation() : ShaderEffect("qv/anim/AdvancedRotationScale") {}

    float _RotationSpeed = 0; ///< Degrees per second.

private:
    void Configure(const Attributes& attributes) override;
    void Animate(Material& material, float seconds) override;
    void OnDisable() override {}

    float m_currentRotationSpeed = 0; ///< The rotation so far.
};

} // namespace glimmerpot
