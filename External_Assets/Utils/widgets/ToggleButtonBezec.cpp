/*
 * Moves a knob to one of two marker nodes, by a short slide or at once. `Configure` checks the
 * nodes that `SetState` then uses without a test.
 */
#include "External_Assets/Utils/widgets/ToggleButtonBezec.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/tween/Tweens.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(ToggleButtonBezec);

namespace
{
constexpr float SLIDE_SECONDS = 0.1f;
} // namespace

void ToggleButtonBezec::SetState(bool state, bool animationEnabeld)
{
    _state = state;
    // Ends a slide still under way, which would otherwise go on pulling the knob towards its
    // former place.
    m_slide.Kill();
    // Locally, not in world space: the switch is also set while its popup has no size yet.
    const Vec2 place = (state == STATE_ON ? BezecPositionOn : BezecPositionOff)->LocalPosition();
    if (animationEnabeld)
        m_slide = Tweens::LocalMove(*Bezec, place, SLIDE_SECONDS);
    else
        Bezec->SetLocalPosition(place);
}

// `SetState` copies a marker's local position to the knob, and that is the same spot only under
// the same parent.
void ToggleButtonBezec::Configure(const Attributes& attributes)
{
    Bezec = attributes.Require<Handle<Node>>("knob");
    BezecPositionOn = attributes.Require<Handle<Node>>("on");
    BezecPositionOff = attributes.Require<Handle<Node>>("off");
    if (BezecPositionOn->Parent() != Bezec->Parent() || BezecPositionOff->Parent() != Bezec->Parent())
        attributes.Fail("needs the knob and its two places under one parent");
}
} // namespace glimmerpot
