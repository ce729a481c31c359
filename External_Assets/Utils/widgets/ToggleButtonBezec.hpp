#pragma once

#include "platform/scene/Node.hpp"
#include "platform/tween/Tween.hpp"

namespace glimmerpot
{
/// The knob of a slider switch and its two resting places.
class ToggleButtonBezec : public Component
{
public:
    static constexpr bool STATE_ON = true;
    static constexpr bool STATE_OFF = false;

    void SetState(bool state, bool animationEnabeld);

    Handle<Node> Bezec;
    Handle<Node> BezecPositionOn;
    Handle<Node> BezecPositionOff;
    bool _state = STATE_OFF;

private:
    void Configure(const Attributes& attributes) override;

    Tween m_slide;
};
} // namespace glimmerpot
