/*
 * Drives the scale, position and rotation of one node as three separate channels. Each has its own
 * iterator and duration, and Advance() turns these into a value from 0 to 1, through either the
 * common curve or the channel's own timing block. Update2() hands that value to the step that
 * applies it; a rotation without limits spins instead and needs no value.
 */
#include "External_Assets/QVFX/motion/TransformAnimator.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

#include <cmath>

namespace glimmerpot
{
REGISTER_COMPONENT(TransformAnimator);

// The start of the movement goes to the origin as well, or the next Move() would take the node
// back to the old place. The iterators run on.
void TransformAnimator::ResetToDefault()
{
    Target().SetLocalPosition({0, 0});
    Target().SetRotation(0);
    Target().SetScale(1);
    _StartingPosition = {0, 0};
}

// Both clocks are reset, so the pulse starts over whichever of them drives it.
void TransformAnimator::ResetScaleTime()
{
    m_scaleTimeInterator = 0;
    _CustomScaleTime.Reset();
}

float TransformAnimator::GetOverrideT(float t) const
{
    return _CustomAnimation ? _CustomCurve.Evaluate(t) : TimingWrapper::GetOverrideTime(t, _AnimationGlobalType);
}

void TransformAnimator::Configure(const Attributes& attributes)
{
    // This must come first: ConfigureMove() reads the position of Target(), which depends on the
    // "target" attribute.
    Motion::Configure(attributes);
    TimingWrapper::ReadType(attributes, "animationType", _AnimationGlobalType);
    _CustomAnimation = _CustomCurve.Read(attributes, "curve");
    ConfigureRotation(attributes);
    ConfigureScale(attributes);
    ConfigureMove(attributes);
}

void TransformAnimator::ConfigureRotation(const Attributes& attributes)
{
    attributes.Read("animateRotation", animateRotation);
    // Whether "angles" was read decides between swinging and spinning; "endPosition" chooses the
    // kind of movement in the same way.
    _LimitRotation = attributes.Read("angles", _AngleZLimitation);
    attributes.Read("angleShift", _AngleZShift);
    attributes.Read("rotationAxis", roationAxis);
    attributes.Read("rotationDuration", _rotationDuration);
    attributes.Read("rotationTimed", _TimeRotationCustom);
    if (_TimeRotationCustom)
        _CustomRotationTime.Configure(attributes, "rotation");
}

void TransformAnimator::ConfigureScale(const Attributes& attributes)
{
    attributes.Read("animateScale", animateScale);
    attributes.Read("scaleX", scaleX);
    attributes.Read("scaleY", scaleY);
    attributes.Read("scaleSize", scaleSize);
    attributes.Read("scaleDuration", _scaleDuration);
    attributes.Read("scaleTimed", _TimeScaleCustom);
    if (_TimeScaleCustom)
        _CustomScaleTime.Configure(attributes, "scale");
}

void TransformAnimator::ConfigureMove(const Attributes& attributes)
{
    attributes.Read("animateMove", animateMove);
    attributes.Read("moveX", moveX);
    attributes.Read("moveY", moveY);
    attributes.Read("moveSize", moveSize);
    _StartingPosition = attributes.Get("startingPosition", Target().LocalPosition());
    _SetCustomPositions = attributes.Read("endPosition", _EndPosition);
    attributes.Read("startPosition", _StartPosition);
    attributes.Read("moveDuration", _moveDuration);
    attributes.Read("moveTimed", _TimeMovingCustom);
    if (_TimeMovingCustom)
        _CustomMoveTime.Configure(attributes, "move");
}

void TransformAnimator::OnEnable()
{
    // All three blocks are told, including those whose channel is not timed by them.
    for (TimingWrapper* timing : {&_CustomRotationTime, &_CustomScaleTime, &_CustomMoveTime})
        timing->OnEnable();
}

void TransformAnimator::Update2()
{
    if (animateScale)
    {
        const float t = Advance(m_scaleTimeInterator, _scaleDuration, _TimeScaleCustom ? &_CustomScaleTime : nullptr);
        ScaleBetween(scaleSize, t, scaleX, scaleY);
    }
    if (animateMove)
        Move(Advance(m_moveTimeIterator, _moveDuration, _TimeMovingCustom ? &_CustomMoveTime : nullptr));
    if (animateRotation)
        Rotate();
}

// The iterator wraps at 1 and keeps the excess: with a duration of 0.5, a 0.1-second frame adds
// 0.2, so 0.9 becomes 0.1. A duration of 0 stops the iterator but not a custom block, which is
// given the frame time itself. The clamp cuts off a curve that leaves 0 to 1.
float TransformAnimator::Advance(float& iterator, float duration, TimingWrapper* custom) const
{
    if (duration != 0)
        iterator = glm::fract(iterator + GetDeltaTime() / duration);
    return glm::clamp(custom ? custom->Update(GetDeltaTime()) : GetOverrideT(iterator), 0.0f, 1.0f);
}

void TransformAnimator::Move(float t)
{
    // Fixed end points move both axes; `moveX`, `moveY` and the direction flag play no part.
    if (_SetCustomPositions)
        return Target().SetLocalPosition(glm::mix(_StartPosition, _EndPosition, t));

    const Vec2 current = Target().LocalPosition();
    // On the way back the curve is mirrored: over a distance of 100, a value of 0.3 stands for 30
    // going out and 70 coming back.
    const Vec2 wanted = _StartingPosition + moveSize * (m_positiveMove ? t : 1 - t);
    const Vec2 position(moveX ? wanted.x : current.x, moveY ? wanted.y : current.y);
    Target().SetLocalPosition(position);

    // The direction is judged from the place just set and takes effect in the next frame. The
    // second test comes last, so it wins if both hold.
    const Vec2 travelled = position - _StartingPosition;
    if (moveSize.x <= travelled.x || moveSize.y <= travelled.y)
        m_positiveMove = false;
    if (travelled.x <= 0 || travelled.y <= 0)
        m_positiveMove = true;
}

void TransformAnimator::Rotate()
{
    // An axis of 0 makes the duration 0, which Spin() takes as no turn.
    if (!_LimitRotation)
        return Spin(_rotationDuration * glm::sign(roationAxis));
    const float t =
        Advance(m_rotationIterator, _rotationDuration, _TimeRotationCustom ? &_CustomRotationTime : nullptr);
    const float angle = _AngleZShift + std::lerp(_AngleZLimitation.x, _AngleZLimitation.y, t);
    // The limits are world angles, so the parents' rotation is taken off, and the node must have a
    // parent. With limits -90 and 90 and no shift, 0.75 gives 45; under a parent turned by 30 the
    // local angle is 15.
    Target().SetRotation(angle - WorldRotation(*Target().Parent()));
}
} // namespace glimmerpot
