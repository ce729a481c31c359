#pragma once

#include "External_Assets/QVFX/motion/Motion.hpp"

namespace glimmerpot
{
/// Swings a searchlight from one angle to another and back, once in 3.14 / `_Speed` seconds.
class ReflectorComponent : public Motion
{
public:
    bool animateRotation = false;
    Vec2 _Angle{0, 50};
    float _Speed = 1;
    /// Where in the swing it begins, from 0 to 3.14.
    float _TimeStart = 0;
    float _ShiftAngle = 0;

private:
    void Configure(const Attributes& attributes) override;
    void Start() override { m_Time = _TimeStart; }
    void Update2() override;

    float m_Time = 0;
};
} // namespace glimmerpot
