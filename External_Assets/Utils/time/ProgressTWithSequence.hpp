#pragma once

#include "External_Assets/Utils/time/ProgressT.hpp"

namespace glimmerpot
{

/// Repeats a whole cycle of a ProgressT (a sequence), with a pause of its own between the cycles.
class ProgressTWithSequence
{
public:
    /// `repeatSequence` counts the sequences after the first; it and `times` may be ProgressT::ENDLESS.
    void SetSettings(int times, float delay, float firstDelay, int repeatSequence, float sequenceDelay);
    void Reset(bool resetFirstDelay);

    /// Advances by `speed`, the frame's share of one run, and returns GetT().
    float Update(float speed, float deltaTime);

    float GetT() const { return m_animProgress.GetT(); }
    void SetT(float t) { m_animProgress.SetT(t); }

    /// Starts the share `progress` of the way through the first delay.
    void SetFirstTimeDelay(float progress) { m_animProgress.SetFirstTimeProgress(progress); }

    bool IsProgressing() const { return m_animProgress.IsProgressing(); }
    bool WaitingForSequenceDalay() const { return m_cDelayOnAnimationSequence > 0; }
    bool IsCompleted() const;

private:
    bool HasRepeatsLeft() const;
    void StartNextSequence();

    int m_repeatAnimationSequence = 0;
    float m_delayOnAnimationSequence = 0;
    int m_cRepeatAnimationSequence = 0;
    float m_cDelayOnAnimationSequence = 0;
    ProgressT m_animProgress;
};

} // namespace glimmerpot
