/*
 * Turns frame time into a shaped value for one animated channel. Configure reads the settings,
 * OnEnable or Reset hands them to the sequence progress, and Update advances it and applies the
 * custom curve or a built-in shape. Settings changed later take effect at the next Reset.
 */
#include "External_Assets/Utils/time/TimingWrapper.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/Random.hpp"

#include <cmath>

namespace glimmerpot
{
float TimingWrapper::GetOverrideTime(float t, ANIMATION_TYPE type)
{
    switch (type)
    {
    // SIN starts at 0.5, peaks at a quarter and is back at 0.5 at the end; COS goes from 1 through
    // 0 to 1. HALF_SIN rises and falls once, QUATER_SIN only rises. DIGITAL, the default branch,
    // is 1 up to and including 0.5, then 0.
    case ANIMATION_TYPE::SIN: return (std::sin(t * 6.283f) + 1) * 0.5f;
    case ANIMATION_TYPE::HALF_SIN: return std::sin(t * 3.1415f);
    case ANIMATION_TYPE::QUATER_SIN: return std::sin(t * 1.57079f);
    case ANIMATION_TYPE::COS: return (std::cos(t * 6.283f) + 1) * 0.5f;
    case ANIMATION_TYPE::LINEAR: return t;
    default: return t > 0.5f ? 0.0f : 1.0f;
    }
}

bool TimingWrapper::ReadType(const Attributes& attributes, std::string_view name, ANIMATION_TYPE& type)
{
    using enum ANIMATION_TYPE;
    return attributes.Read(name, type,
                           {{"sin", SIN},
                            {"half-sin", HALF_SIN},
                            {"quarter-sin", QUATER_SIN},
                            {"cos", COS},
                            {"digital", DIGITAL},
                            {"linear", LINEAR}});
}

void TimingWrapper::Configure(const Attributes& attributes, const std::string& prefix)
{
    using enum START_TIME;
    ReadType(attributes, prefix + "Type", _AnimationType);
    _CustomAnimation = _CustomCurve.Read(attributes, prefix + "Curve");
    attributes.Read(prefix + "Start", _StartType,
                    {{"start", START}, {"start-once", START_ONCE}, {"random", RANDOM}, {"random-once", RANDOM_ONCE}});
    attributes.Read(prefix + "Duration", _Duration);
    attributes.Read(prefix + "Repeats", _Repeats);
    attributes.Read(prefix + "FirstDelay", _FirstDelay);
    attributes.Read(prefix + "Delay", _Delay);
    attributes.Read(prefix + "RepeatSequence", _RepeatSequence);
    attributes.Read(prefix + "SequenceDelay", _TimesSequenceDelay);
}

void TimingWrapper::OnEnable()
{
    using enum START_TIME;
    if (m_StartTimeSet && (_StartType == START_ONCE || _StartType == RANDOM_ONCE))
        return;
    Reset();
    if (_StartType == RANDOM || _StartType == RANDOM_ONCE)
        StartAtRandom();
    // Has to follow Reset, which clears the flag.
    m_StartTimeSet = true;
}

void TimingWrapper::Reset()
{
    m_Completed = m_StartTimeSet = false;
    m_ProgressTWithSequence.SetSettings(_Repeats, _Delay, _FirstDelay, _RepeatSequence, _TimesSequenceDelay);
}

float TimingWrapper::Update(float deltaTime)
{
    // At a duration of 2 s, a frame of 0.5 s advances the run by 0.25. A duration of zero or less
    // gives a full run in one step.
    const float t = m_ProgressTWithSequence.Update(_Duration > 0 ? deltaTime / _Duration : 1, deltaTime);
    if (m_Completed)
        return 1;

    const float shaped = _CustomAnimation ? _CustomCurve.Evaluate(t) : GetOverrideTime(t, _AnimationType);
    // The flag is set before the signal goes out, so a listener that calls Reset clears it for
    // good and the animation starts over.
    m_Completed = m_ProgressTWithSequence.IsCompleted();
    if (m_Completed)
        COMPLETED_ANIMATION.Dispatch();
    return shaped;
}

void TimingWrapper::StartAtRandom()
{
    // With a first delay the random share shortens that wait; without one the run itself starts
    // part of the way through.
    if (_FirstDelay != 0)
        m_ProgressTWithSequence.SetFirstTimeDelay(Random::Value());
    else
        m_ProgressTWithSequence.SetT(Random::Value());
}
} // namespace glimmerpot
