#pragma once

#include "External_Assets/Utils/UpdateInEditor.hpp"
#include "platform/core/Geometry.hpp"

namespace glimmerpot
{

/// Pulses the width of the line on its node.
class Line2DRendererAnimator : public UpdateInEditor
{
public:
    bool _AnimationWidtth = false;
    Vec2 _Width{1, 0.5f}; ///< The multiplier at the start of a pulse and in its middle.
    float _Time = 1;      ///< Seconds to a pulse.

private:
    void Configure(const Attributes& attributes) override;
    void Update2() override;

    float m_CurrentT = 0;
};

} // namespace glimmerpot
