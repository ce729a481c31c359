/*
 * Drives `widthMultiplier` of the line beside it along half a sine wave. It changes that one
 * field, so the pulse shows when the line next rebuilds its vertices, which needs `updateVerts`.
 */
#include "Line2D/Line2DRendererAnimator.hpp"

#include "Line2D/Line2DRenderer.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

#include <cmath>

namespace glimmerpot
{
REGISTER_COMPONENT(Line2DRendererAnimator);

void Line2DRendererAnimator::Configure(const Attributes& attributes)
{
    attributes.Read("animationWidth", _AnimationWidtth);
    attributes.Read("width", _Width);
    attributes.Read("time", _Time);
}

void Line2DRendererAnimator::Update2()
{
    auto* line = _AnimationWidtth ? GetNode().GetComponent<Line2DRenderer>() : nullptr;
    if (!line)
        return;
    // The phase runs from 0 to 1 and wraps. With widths 1 and 0.5 it gives 1 at phase 0, about
    // 0.65 at 0.25 and 0.5 at 0.5.
    m_CurrentT = std::fmod(m_CurrentT + GetDeltaTime() / _Time, 1.0f);
    line->widthMultiplier = _Width.x + std::sin(m_CurrentT * 3.1415f) * (_Width.y - _Width.x);
}

} // namespace glimmerpot
