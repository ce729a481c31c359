#pragma once

#include "External_Assets/QVFX/motion/Motion.hpp"
#include "External_Assets/Utils/time/TimingWrapper.hpp"

namespace glimmerpot
{
/// Pulses, moves and turns a node. Each channel repeats the common curve, or follows a timing block of its own.
class TransformAnimator : public Motion
{
public:
    void ResetToDefault();
    void SaveDefaultPosition() { _StartingPosition = Target().LocalPosition(); }
    void SetStartingposition(Vec2 position) { _StartingPosition = position; }
    void ResetScaleTime();
    /// The common curve.
    float GetOverrideT(float t) const;

    TimingWrapper::ANIMATION_TYPE _AnimationGlobalType = TimingWrapper::ANIMATION_TYPE::SIN;
    bool _CustomAnimation = false;
    Curve _CustomCurve;

    bool animateRotation = false;
    /// Swing between two angles instead of spinning.
    bool _LimitRotation = false;
    Vec2 _AngleZLimitation{-90, 90};
    float _AngleZShift = 0;
    /// 1 spins counter-clockwise, -1 clockwise.
    float roationAxis = 1;
    float _rotationDuration = 1;
    bool _TimeRotationCustom = false;
    TimingWrapper _CustomRotationTime;

    bool animateScale = false;
    bool scaleX = true;
    bool scaleY = true;
    float _scaleDuration = 0.5f;
    bool _TimeScaleCustom = false;
    TimingWrapper _CustomScaleTime;
    /// The scale where the curve is 0 and where it is 1.
    Vec2 scaleSize{1, 1.25f};

    bool animateMove = false;
    bool moveX = true;
    bool moveY = true;
    float _moveDuration = 0.5f;
    bool _TimeMovingCustom = false;
    TimingWrapper _CustomMoveTime;
    /// To and fro over this distance from `_StartingPosition`.
    Vec2 moveSize{0, 0};
    Vec2 _StartingPosition{0, 0};
    /// From `_StartPosition` to `_EndPosition` instead.
    bool _SetCustomPositions = false;
    Vec2 _StartPosition{0, 0};
    Vec2 _EndPosition{100, 100};

private:
    void Configure(const Attributes& attributes) override;
    void ConfigureRotation(const Attributes& attributes);
    void ConfigureScale(const Attributes& attributes);
    void ConfigureMove(const Attributes& attributes);
    void OnEnable() override;
    void Update2() override;

    /// Moves a channel on by a frame and returns its value, from 0 to 1.
    float Advance(float& iterator, float duration, TimingWrapper* custom) const;
    void Move(float t);
    void Rotate();

    float m_scaleTimeInterator = 0;
    float m_moveTimeIterator = 0;
    float m_rotationIterator = 0;
    bool m_positiveMove = true;
};
} // namespace glimmerpot
