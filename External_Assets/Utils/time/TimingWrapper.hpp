#pragma once

#include "External_Assets/Utils/time/ProgressTWithSequence.hpp"
#include "platform/core/Signal.hpp"
#include "platform/tween/Curve.hpp"

#include <string>

namespace glimmerpot
{
/// The timing of one animated channel: its runs and pauses, the shape of its curve and how it starts.
class TimingWrapper
{
public:
    enum class ANIMATION_TYPE
    {
        SIN,
        HALF_SIN,
        QUATER_SIN,
        COS,
        DIGITAL,
        LINEAR
    };

    /// A random start lets many copies run out of phase. The "once" kinds start anew only after a `Reset`.
    enum class START_TIME
    {
        START,
        START_ONCE,
        RANDOM,
        RANDOM_ONCE
    };

    /// The value of that shape at the progress `t`.
    static float GetOverrideTime(float t, ANIMATION_TYPE type);
    static bool ReadType(const Attributes& attributes, std::string_view name, ANIMATION_TYPE& type);

    /// Reads "<prefix>Duration", "<prefix>Repeats" and so on.
    void Configure(const Attributes& attributes, const std::string& prefix);
    /// The owner calls this whenever it is enabled.
    void OnEnable();
    void Reset();
    /// Advances and returns the shaped progress, which is 1 from the frame after the end on.
    float Update(float deltaTime);

    Signal<> COMPLETED_ANIMATION;
    ANIMATION_TYPE _AnimationType = ANIMATION_TYPE::SIN;
    /// Use `_CustomCurve` in place of the shape.
    bool _CustomAnimation = false;
    Curve _CustomCurve;
    START_TIME _StartType = START_TIME::START;
    /// Of one run, in seconds.
    float _Duration = 1;
    int _Repeats = ProgressT::ENDLESS;
    float _FirstDelay = 0;
    float _Delay = 0;
    int _RepeatSequence = 0;
    float _TimesSequenceDelay = 0;

private:
    void StartAtRandom();

    ProgressTWithSequence m_ProgressTWithSequence;
    bool m_Completed = false;
    bool m_StartTimeSet = false;
};
} // namespace glimmerpot
