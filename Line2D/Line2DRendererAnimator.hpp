#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/scene/Component.hpp"

namespace glimmerpot
{

/// Pulses the width of the line on its node.
class Line2DRendererAnimator : public Component
{
public:
    bool _AnimationWidtth = false;
    Vec2 _Width{1, 0.5f}; ///< The multiplier at the start of a pulse and in its middle.
    float _Time = 1;      ///< Seconds to a pulse.

private:
    void Configure(const Attributes& attributes) override;
    void Update() override;

    float m_CurrentT = 0;
};

} // namespace glimmerpot
