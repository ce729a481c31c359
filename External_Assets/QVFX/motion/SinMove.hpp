#pragma once

#include "External_Assets/QVFX/motion/Motion.hpp"

#include <optional>

namespace glimmerpot
{
/// Sways a node along a line through (`_ShiftX`, `_ShiftY`). It keeps its phase while disabled.
class SinMove : public Motion
{
public:
    static constexpr float RANDOM_START = -1;

    void ResetTime() { m_CurrentTime = 0; }

    /// 1 goes out and back on one side only.
    int _MoveType = 0;
    float _Distance = 5;
    /// Radians a second.
    float _Speed = 1;
    /// The line's compass direction: 0 is up and 90 is right.
    float _Angle = 0;
    float _StartTime = 0;
    float _ShiftX = 0;
    float _ShiftY = 0;

private:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void Update2() override;

    std::optional<double> m_CurrentTime;
};
} // namespace glimmerpot
