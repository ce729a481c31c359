#pragma once

#include <functional>

namespace glimmerpot
{

/// Turns frame times into a progress from 0 to 1: a first delay, then a number of runs with a pause after each.
class ProgressT
{
public:
    /// A number of runs, or of sequences, that never ends.
    static constexpr int ENDLESS = -1;

    void SetSettings(int times, float firstDelay, float delay);
    void Reset(bool resetFirstDelay);

    /// Advances by `speed`, the frame's share of one run, and returns GetT(). A run ends at the first update
    /// that finds the progress above 1, so the caller always sees the value 1.
    float Update(float speed, float deltaTime);

    float GetT() const;
    void SetT(float t);

    /// Starts the share `progress` of the way through the first delay.
    void SetFirstTimeProgress(float progress);

    bool IsProgressing() const { return m_t != 0 && m_t < 1; }
    bool IsCompleted() const { return m_progressCompleted; }

    /// Called whenever a run ends and the next one starts.
    std::function<void()> _callBackCurrentTimeCompleted;

private:
    void EndRun();

    float m_t = 0; ///< Keeps growing past 1 during the pause.
    bool m_progressCompleted = false;
    int m_times = ENDLESS;
    float m_delayTime = 0;
    float m_firstTimeDelay = 0;
    int m_cTimes = ENDLESS; ///< The m_c fields are what is left of the settings above.
    float m_cDelayTime = 0;
    float m_cFirstTimeDelay = 0;
};

} // namespace glimmerpot
