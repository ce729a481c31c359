/*
 * Schedules actions by game time in a list sorted with the latest first, so that Update takes due
 * runs from the end. Add queues a run and returns a copy whose id can cancel it. Repeats wait in a
 * second list until the next Update merges them in.
 */
#include "External_Assets/Utils/time/TimeoutEngine.hpp"

#include "platform/scene/Time.hpp"

#include <algorithm>

namespace glimmerpot
{
TimeoutElement TimeoutEngine::Add(float delay, Lifetime owner, std::function<void()> callBack, std::string_view key,
                                  int repeatTimes)
{
    TimeoutElement element{std::move(callBack), delay,     repeatTimes, Time::Now() + delay, owner,
                           std::string(key),    ++m_lastId};
    Queue(element);
    return element;
}

void TimeoutEngine::Remove(const TimeoutElement& timeoutElement)
{
    const auto same = [&](const TimeoutElement& pending) { return pending.id == timeoutElement.id; };
    // A repeat keeps the id of its run, so both lists are searched.
    std::erase_if(m_sortedList, same);
    std::erase_if(m_Wait, same);
}

void TimeoutEngine::Remove(const Lifetime& owner, std::string_view key)
{
    const auto found = std::ranges::find_if(
        m_sortedList, [&](const TimeoutElement& pending) { return pending.owner == owner && pending.key == key; });
    if (found != m_sortedList.end())
        m_sortedList.erase(found);
}

void TimeoutEngine::Update()
{
    for (TimeoutElement& waiting : m_Wait)
        Queue(std::move(waiting));
    m_Wait.clear();

    const double now = Time::Now();
    for (std::ptrdiff_t position = std::ssize(m_sortedList) - 1;
         position >= 0 && position < std::ssize(m_sortedList) && m_sortedList[position]._ExecuteTime <= now; --position)
    {
        TimeoutElement due = std::move(m_sortedList[position]);
        m_sortedList.erase(m_sortedList.begin() + position);
        if (due.owner.HasEnded())
            continue;
        // The repeat is stored before the action runs, so the action can cancel its own repeats by
        // id.
        if (due._RepeatTimes > 0)
        {
            TimeoutElement repeat = due;
            --repeat._RepeatTimes;
            // Counts from this pass, not from the planned time: a 5 s repeat due at 10 but run at
            // 10.3 comes next at 15.3.
            repeat._ExecuteTime = now + repeat._Delay;
            m_Wait.push_back(std::move(repeat));
        }
        due._CallBack();
    }
}

void TimeoutEngine::Queue(TimeoutElement element)
{
    // Finds the place behind entries of the same time: a new 5 in 9, 5, 2 goes just before the 2.
    const auto place =
        std::ranges::upper_bound(m_sortedList, element._ExecuteTime, std::greater(), &TimeoutElement::_ExecuteTime);
    m_sortedList.insert(place, std::move(element));
}
} // namespace glimmerpot
