#pragma once

#include "platform/core/Signal.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

namespace glimmerpot
{
class AnimationClip;

/// Plays one of a list of named clips on its node. A clip starts in the frame after it is asked for, and stands
/// still while the component is disabled.
class AnimationBasic : public Component
{
public:
    enum class WrapMode
    {
        Once,
        Loop,
        PingPong
    };

    /// Which clip plays when the component is enabled. The "once" kinds act the first time only.
    enum class AutoPlayIndex
    {
        Random,
        RandomOnce,
        Index,
        IndexOnce,
        None
    };

    enum class StartTime
    {
        Random,
        RandomOnce,
        FromStart,
        FromStartOnce
    };

    /// An index outside the list does nothing.
    void PlayOnIndex(int index, bool forcePlay);
    void PlayOnIndex() { PlayOnIndex(StartIndex, false); }
    void PlayOnIndexForce() { PlayOnIndex(StartIndex, true); }
    void PlayOnIndexByType();
    /// Unless forced, the clip that is playing only gets its start time set.
    void PlayAnimation(const AnimationClip& clip, bool forcePlay);
    /// Jumps to the frame that the clip rests on.
    void StopCurrentAnimation();
    void PauseCurrentAnimation() { m_paused = true; }
    void ContinueCurrentAnimation() { m_paused = false; }
    void SetStartTime();
    void ResetOnceSetttings() { m_hasAutoPlayed = m_hasSetStartTime = false; }
    /// For looking at a template: unless a clip is on or waiting, puts the first one on at its first frame, without
    /// the start signal, and holds it there until `ContinueCurrentAnimation`.
    void DebugAnimation();

    std::vector<const AnimationClip*> Animations;
    /// A finished clip rests on its first frame instead of its last.
    bool OnComepleteAnimationDefault = false;
    WrapMode _WrapMode = WrapMode::Once;
    AutoPlayIndex _AutoPlayIntex = AutoPlayIndex::None;
    int StartIndex = 0;
    StartTime _StartTimeMode = StartTime::FromStartOnce;

    Signal<> SIGNAL_ANIMATION_COMPLETED;
    Signal<> SIGNAL_ANIMATION_START;

protected:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;

private:
    void Update() override;
    void StartAnimation();
    void EndAnimation();
    void Rest();
    float WrappedTime() const;

    const AnimationClip* m_clip = nullptr;
    const AnimationClip* m_setDelayAnimationClip = nullptr;
    float m_Time = 0;
    bool m_paused = false;
    bool m_hasAutoPlayed = false;
    bool m_hasSetStartTime = false;
};
} // namespace glimmerpot
