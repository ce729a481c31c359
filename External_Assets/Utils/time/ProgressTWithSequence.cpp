/*
 * Runs a progress cycle to its end, counts down the pause between sequences, then restarts the
 * cycle until the repeats are used up. The settings stay untouched while a second pair of fields
 * counts down, so Reset can restore them. A cycle's first delay applies after SetSettings or
 * Reset(true), not between sequences.
 */
#include "External_Assets/Utils/time/ProgressTWithSequence.hpp"

namespace glimmerpot
{

void ProgressTWithSequence::SetSettings(int times, float delay, float firstDelay, int repeatSequence,
                                        float sequenceDelay)
{
    m_animProgress.SetSettings(times, firstDelay, delay);
    m_repeatAnimationSequence = repeatSequence;
    m_delayOnAnimationSequence = sequenceDelay;
    Reset(true);
}

void ProgressTWithSequence::Reset(bool resetFirstDelay)
{
    m_animProgress.Reset(resetFirstDelay);
    m_cRepeatAnimationSequence = m_repeatAnimationSequence;
    // The pause is zero when no repeat is left: Update would not count it down then, and
    // IsCompleted would stay false.
    m_cDelayOnAnimationSequence = HasRepeatsLeft() ? m_delayOnAnimationSequence : 0;
}

float ProgressTWithSequence::Update(float speed, float deltaTime)
{
    if (!m_animProgress.IsCompleted())
        return m_animProgress.Update(speed, deltaTime);

    if (HasRepeatsLeft())
    {
        m_cDelayOnAnimationSequence -= deltaTime;
        if (!WaitingForSequenceDalay())
            StartNextSequence();
    }
    return GetT();
}

bool ProgressTWithSequence::IsCompleted() const
{
    return m_animProgress.IsCompleted() && !HasRepeatsLeft() && !WaitingForSequenceDalay();
}

bool ProgressTWithSequence::HasRepeatsLeft() const
{
    return m_cRepeatAnimationSequence > 0 || m_repeatAnimationSequence == ProgressT::ENDLESS;
}

void ProgressTWithSequence::StartNextSequence()
{
    // With one repeat, the counter drops to 0 here, so the sequence now starting is the last.
    if (m_cRepeatAnimationSequence > 0)
        --m_cRepeatAnimationSequence;
    m_cDelayOnAnimationSequence = HasRepeatsLeft() ? m_delayOnAnimationSequence : 0;
    m_animProgress.Reset(false);
}

} // namespace glimmerpot
