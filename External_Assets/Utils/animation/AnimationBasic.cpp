/*
 * Plays clips by sampling them onto the node at a time that Update advances. PlayAnimation merely
 * stores a request; the next Update turns it into the current clip, samples its first pose and
 * sends the start signal. A clip that finishes goes through EndAnimation, which rests the node and
 * then sends the completion signal. The two clip pointers hold the state: waiting, playing, or
 * neither.
 */
#include "External_Assets/Utils/animation/AnimationBasic.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Random.hpp"
#include "platform/scene/Time.hpp"
#include "platform/tween/AnimationClip.hpp"

#include <cmath>

namespace glimmerpot
{
REGISTER_COMPONENT(AnimationBasic);

void AnimationBasic::PlayOnIndex(int index, bool forcePlay)
{
    // An empty list ends here too, whatever index was drawn for it.
    if (index >= 0 && index < std::ssize(Animations))
        PlayAnimation(*Animations[index], forcePlay);
}

void AnimationBasic::PlayOnIndexByType()
{
    using enum AutoPlayIndex;
    const bool once = _AutoPlayIntex == RandomOnce || _AutoPlayIntex == IndexOnce;
    // The flag is set only in the once modes, so playing in another mode does not use up the
    // single chance.
    if (_AutoPlayIntex == None || (once && std::exchange(m_hasAutoPlayed, true)))
        return;
    const bool random = _AutoPlayIntex == Random || _AutoPlayIntex == RandomOnce;
    PlayOnIndex(random ? Random::Range(0, static_cast<int>(Animations.size())) : StartIndex, false);
}

void AnimationBasic::PlayAnimation(const AnimationClip& clip, bool forcePlay)
{
    // The clip keeps running here, with no restart and no second start signal.
    if (m_clip == &clip && !forcePlay)
        return SetStartTime();
    // The replaced clip stops without resting or sending its completion signal. A request still
    // waiting is overwritten.
    m_clip = nullptr;
    m_setDelayAnimationClip = &clip;
}

void AnimationBasic::StopCurrentAnimation()
{
    m_setDelayAnimationClip = nullptr;
    // Resting on the first frame ends the clip silently, while resting on the last one also sends
    // the completion signal.
    if (m_clip && OnComepleteAnimationDefault)
        Rest();
    else if (m_clip)
        EndAnimation();
}

void AnimationBasic::SetStartTime()
{
    using enum StartTime;
    const bool once = _StartTimeMode == RandomOnce || _StartTimeMode == FromStartOnce;
    // The clip is tested first, so that a call with nothing playing, as OnEnable may make, does
    // not spend the once.
    if (!m_clip || (once && std::exchange(m_hasSetStartTime, true)))
        return;
    const bool random = _StartTimeMode == Random || _StartTimeMode == RandomOnce;
    m_Time = random ? Random::Value() * m_clip->Length() : 0;
}

void AnimationBasic::DebugAnimation()
{
    if (m_clip || m_setDelayAnimationClip || Animations.empty())
        return;
    m_clip = Animations.front();
    m_Time = 0;
    m_paused = true;
    m_clip->Sample(GetNode(), m_Time);
}

void AnimationBasic::Configure(const Attributes& attributes)
{
    for (const std::string& name : attributes.Require<std::vector<std::string>>("clips"))
        Animations.push_back(&AnimationClip::Get(name));
    attributes.Read("restOnFirstFrame", OnComepleteAnimationDefault);
    attributes.Read("startIndex", StartIndex);
    attributes.Read("wrap", _WrapMode,
                    {{"once", WrapMode::Once}, {"loop", WrapMode::Loop}, {"ping-pong", WrapMode::PingPong}});
    attributes.Read("autoPlay", _AutoPlayIntex,
                    {{"random", AutoPlayIndex::Random},
                     {"random-once", AutoPlayIndex::RandomOnce},
                     {"index", AutoPlayIndex::Index},
                     {"index-once", AutoPlayIndex::IndexOnce},
                     {"none", AutoPlayIndex::None}});
    attributes.Read("startTime", _StartTimeMode,
                    {{"random", StartTime::Random},
                     {"random-once", StartTime::RandomOnce},
                     {"start", StartTime::FromStart},
                     {"start-once", StartTime::FromStartOnce}});
}

void AnimationBasic::OnEnable()
{
    ContinueCurrentAnimation();
    PlayOnIndexByType();
    SetStartTime();
}

void AnimationBasic::Update()
{
    // The starting frame adds no delta, so the clip's first pose is shown before time moves.
    if (m_setDelayAnimationClip)
        return StartAnimation();
    if (!m_clip || m_paused)
        return;

    m_Time += Time::Delta();
    // Must precede the wrapping below, which would carry the time past the end back toward the
    // start.
    if (_WrapMode == WrapMode::Once && m_Time >= m_clip->Length())
        return EndAnimation();
    // Kept small, so that a clip that loops for days loses no precision.
    m_Time = m_clip->Length() > 0 ? std::fmod(m_Time, 2 * m_clip->Length()) : 0;
    // Time is kept over two lengths, because a ping-pong cycle is one pass forward and one back.
    m_clip->Sample(GetNode(), WrappedTime());
}

void AnimationBasic::StartAnimation()
{
    m_clip = std::exchange(m_setDelayAnimationClip, nullptr);
    m_Time = 0;
    // Starting lifts an earlier pause, even one set after the clip was requested.
    m_paused = false;
    SetStartTime();
    m_clip->Sample(GetNode(), m_Time);
    // Sent last, when the clip, time and pose are settled, so a listener can stop or replace the
    // clip.
    SIGNAL_ANIMATION_START.Dispatch();
}

void AnimationBasic::EndAnimation()
{
    // Resting first clears m_clip, so a listener that asks for the same clip again gets a fresh
    // start.
    Rest();
    SIGNAL_ANIMATION_COMPLETED.Dispatch();
}

void AnimationBasic::Rest()
{
    // Needs a current clip; the callers see to that.
    const AnimationClip* clip = std::exchange(m_clip, nullptr);
    clip->Sample(GetNode(), OnComepleteAnimationDefault ? 0 : clip->Length());
}

float AnimationBasic::WrappedTime() const
{
    const float length = m_clip->Length();
    if (m_Time < length)
        return m_Time;
    // With a length of 2 and a time of 2.5, ping-pong samples 1.5 on the way back and a loop
    // samples 0.5.
    return _WrapMode == WrapMode::PingPong ? 2 * length - m_Time : m_Time - length;
}
} // namespace glimmerpot
