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
    std::erase_if(m_sortedList, [&](const Pending& pending) { return pending.element.id == timeoutElement.id; });
}

void TimeoutEngine::Remove(const Lifetime& owner, std::string_view key)
{
    const auto found = std::ranges::find_if(m_sortedList, [&](const Pending& pending) {
        return pending.element.owner == owner && pending.element.key == key;
    });
    if (found != m_sortedList.end())
        m_sortedList.erase(found);
}

void TimeoutEngine::Update()
{
    ++m_pass;
    while (const std::optional<TimeoutElement> due = TakeNextDue())
    {
        if (due->owner.HasEnded())
            continue;
        if (due->_RepeatTimes > 0)
        {
            TimeoutElement repeat = *due;
            --repeat._RepeatTimes;
            repeat._ExecuteTime = Time::Now() + repeat._Delay;
            Queue(std::move(repeat));
        }
        due->_CallBack();
    }
}

void TimeoutEngine::Queue(TimeoutElement element)
{
    const auto timeOf = [](const Pending& pending) { return pending.element._ExecuteTime; };
    const auto place = std::ranges::upper_bound(m_sortedList, element._ExecuteTime, std::greater(), timeOf);
    m_sortedList.insert(place, {std::move(element), m_pass});
}

std::optional<TimeoutElement> TimeoutEngine::TakeNextDue()
{
    for (auto next = m_sortedList.rbegin(); next != m_sortedList.rend() && next->element._ExecuteTime <= Time::Now();
         ++next)
    {
        if (next->queuedInPass == m_pass)
            continue;
        TimeoutElement due = std::move(next->element);
        m_sortedList.erase(std::next(next).base());
        return due;
    }
    return std::nullopt;
}
} // namespace glimmerpot
