#pragma once

#include "External_Assets/QVFX/ShaderEffect.hpp"

namespace glimmerpot
{

/// Turns the picture inside its rectangle and hides the part below a level line.
class ClipRotation : public ShaderEffect
{
public:
    ClipRotation() : ShaderEffect("qv/anim/ClipRotation") {}

    float _RotationSpeed = 0; ///< Degrees per second.
    float _ClipY = 0;         ///< The share of the height that is hidden.
    float _Rotation = 0;

private:
    void Configure(const Attributes& attributes) override;
    void Animate(Material& material, float seconds) override;
};

} // namespace glimmerpot
