#pragma once

#include "External_Assets/Utils/time/TimeoutElement.hpp"

#include <optional>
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

    /// Runs what is due, earliest first and, at equal times, newest first. An action may add and cancel others;
    /// what it adds waits for the next pass.
    void Update();

private:
    struct Pending
    {
        TimeoutElement element;
        std::uint64_t queuedInPass = 0;
    };

    void Queue(TimeoutElement element);
    std::optional<TimeoutElement> TakeNextDue();

    /// Latest first.
    std::vector<Pending> m_sortedList;
    std::uint64_t m_lastId = 0;
    std::uint64_t m_pass = 0;
};
} // namespace glimmerpot
