#pragma once

#include "External_Assets/QVFX/ShaderEffect.hpp"

namespace glimmerpot
{

/// Scrolls the picture inside its rectangle without end, optionally behind a mask.
class InfiniteMove : public ShaderEffect
{
public:
    InfiniteMove() : ShaderEffect("qv/anim/InfiniteMove2") {}

    Sprite _Mask;
    float _OffsetXSpeed = 0; ///< Picture widths per second.
    float _OffsetYSpeed = 0;
    float _OffsetX = 0;
    float _OffsetY = 0;
    float _ScaleX = 1; ///< How many times the picture fits across.
    float _ScaleY = 1;
    float _Brightness = 1;
    /// An offset that passes the first value restarts at the second. Equal values set no limit.
    Vec2 ZoneX{0, 0};
    Vec2 ZoneY{0, 0};
    bool _BlendModeAdd = false;

private:
    void Configure(const Attributes& attributes) override;
    void Animate(Material& material, float seconds) override;
};

} // namespace glimmerpot
