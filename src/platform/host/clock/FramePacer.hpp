#pragma once

namespace glimmerpot
{
/// Tells how many fixed steps the wall clock is owed, so that the game keeps its pace whatever the display does.
class FramePacer
{
public:
    /// After a longer stall the game goes on from where it was instead of racing to catch up.
    static constexpr int MAX_STEPS = 15;

    /// The steps that are due at `now`. They count as done.
    int TakeSteps(double now);
    double SecondsUntilNextStep(double now) const { return m_nextStep - now; }

private:
    double m_nextStep = 0;
};
} // namespace glimmerpot
