#pragma once

#include "External_Assets/QVFX/ShaderEffect.hpp"

namespace glimmerpot
{

/// Shows the picture through a repeating mask that scrolls.
class AlphaMaskBasic : public ShaderEffect
{
public:
    AlphaMaskBasic() : ShaderEffect("qv/AlphaMaskRepeat") {}

    Sprite _Mask;
    float _OffsetXSpeed = 0; ///< Mask widths per second.
    float _OffsetYSpeed = 0;
    float _OffsetX = 0;
    float _OffsetY = 0;
    bool _BlendModeAdd = false;

private:
    void Configure(const Attributes& attributes) override;
    void Animate(Material& material, float seconds) override;
};

} // namespace glimmerpot
