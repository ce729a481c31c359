#pragma once

#include "External_Assets/Utils/time/TimeoutElement.hpp"

#include <string_view>
#include <vector>

namespace glimmerpot
{
/// A list of actions that wait for their moment in game time.
class TimeoutEngine
{
public:
    TimeoutElement Add(float delay, Lifetime owner, std::function<void()> callBack, std::string_view key = {},
                       int repeatTimes = 0);

    /// Cancels that run and its repeats.
    void Remove(const TimeoutElement& timeoutElement);
    /// Cancels one run of the owner's action: the one due last.
    void Remove(const Lifetime& owner, std::string_view key);

    /// Runs what is due, earliest first and, at equal times, newest first. The pass walks the list from its end
    /// one position toward the front after each run, taking the list as the action left it: what an action adds
    /// may run in the same pass, and a cancellation that shortens the list ends the pass, so that what remains
    /// due runs in the next one. A repeat never runs twice in one pass.
    void Update();

private:
    void Queue(TimeoutElement element);

    /// Latest first.
    std::vector<TimeoutElement> m_sortedList;
    /// Repeats queued during a pass; they join the list at the start of the next one.
    std::vector<TimeoutElement> m_Wait;
    std::uint64_t m_lastId = 0;
};
} // namespace glimmerpot
