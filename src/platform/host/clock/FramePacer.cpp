/*
 * Counts the fixed steps due by a given time and moves the deadline past them.
 */
#include "platform/host/clock/FramePacer.hpp"

#include "platform/scene/Time.hpp"

#include <cmath>

namespace glimmerpot
{
int FramePacer::TakeSteps(double now)
{
    constexpr double STEP = 1.0 / Time::FRAMES_PER_SECOND;
    if (now < m_nextStep)
        return 0;

    // When 2.5 steps late, floor gives 2, and the step at the deadline itself makes 3.
    const double due = std::floor((now - m_nextStep) / STEP) + 1;
    if (due > MAX_STEPS)
    {
        m_nextStep = now + STEP;
        return MAX_STEPS;
    }
    m_nextStep += due * STEP;
    return static_cast<int>(due);
}
} // namespace glimmerpot
