#pragma once

#include "External_Assets/QVFX/motion/Motion.hpp"

namespace glimmerpot
{
/// Pulses and spins a node.
class ScaleComponent : public Motion
{
public:
    /// 0 is a sine wave; anything else bounces off the small size.
    int _MoveType = 1;
    bool animateRotation = false;
    /// Seconds per turn.
    float _rotationSpeed = 0;
    bool animateScale = false;
    bool scaleX = true;
    bool scaleY = true;
    /// Seconds per radian of the wave.
    float _scaleSpeed = 0.5f;
    Vec2 scaleSize{1, 1.25f};
    /// When the sine of half the angle passes `_DotationInAngle.y`, the node jumps: back to upright if
    /// `_DotationInAngle.x` is 0, else to a half turn.
    bool _EnableInAngle = false;
    Vec2 _DotationInAngle{0, 0};

private:
    void Configure(const Attributes& attributes) override;
    void Update2() override;
    void Pulse();
    void LimitAngle() const;

    double m_interator = 0;
};
} // namespace glimmerpot
