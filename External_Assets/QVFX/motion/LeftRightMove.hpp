#pragma once

#include "External_Assets/QVFX/motion/Motion.hpp"

namespace glimmerpot
{
/// Slides a node sideways; past one end it comes in again at the other.
class LeftRightMove : public Motion
{
public:
    /// The right end, then the left one.
    Vec2 _DimesionX{0, 0};
    /// Per frame, whatever the time scale.
    float _Speed = 1;
    bool _IsLeft = true;

private:
    void Configure(const Attributes& attributes) override;
    void Update2() override;
};
} // namespace glimmerpot
