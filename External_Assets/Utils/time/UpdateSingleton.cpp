/*
 * Drives per-frame and interval actions from one CoreUpdate call. Both kinds share one list of
 * names, so an owner's key can stand for one or the other, not both. The registration keeps what
 * Remove needs to cancel the action.
 */
#include "External_Assets/Utils/time/UpdateSingleton.hpp"

#include "platform/scene/PerRun.hpp"

#include <algorithm>
#include <limits>

namespace glimmerpot
{
UpdateSingleton& UpdateSingleton::Instance()
{
    return PerRun<UpdateSingleton>();
}

void UpdateSingleton::Add(Lifetime owner, std::string_view key, Action action)
{
    if (Registration* registration = Register(owner, key))
        registration->listener = m_update.AddListener(owner, std::move(action));
}

void UpdateSingleton::Add(Lifetime owner, std::string_view key, Action action, float time)
{
    // The engine has no endless repeat, so the largest count stands in for it. The first run comes
    // after one full interval.
    constexpr int WITHOUT_END = std::numeric_limits<int>::max();
    if (Registration* registration = Register(owner, key))
        registration->interval = m_timeoutEngine.Add(time, owner, std::move(action), key, WITHOUT_END);
}

void UpdateSingleton::Remove(const Lifetime& owner, std::string_view key)
{
    const auto registration = std::ranges::find_if(
        m_registrations, [&](const Registration& entry) { return entry.owner == owner && entry.key == key; });
    if (registration == m_registrations.end())
        return;
    m_update.RemoveListener(registration->listener);
    // For a per-frame action the interval's id is 0, which matches no run, since the engine's ids
    // start at 1.
    m_timeoutEngine.Remove(registration->interval);
    m_registrations.erase(registration);
}

void UpdateSingleton::CoreUpdate()
{
    m_update.Dispatch();
    m_timeoutEngine.Update();
}

UpdateSingleton::Registration* UpdateSingleton::Register(const Lifetime& owner, std::string_view key)
{
    std::erase_if(m_registrations, [](const Registration& entry) { return entry.owner.HasEnded(); });
    const bool isTaken = std::ranges::any_of(
        m_registrations, [&](const Registration& entry) { return entry.owner == owner && entry.key == key; });
    // The pointer holds only until the list next changes, so both Add methods fill the entry at
    // once.
    return isTaken ? nullptr : &m_registrations.emplace_back(Registration{owner, std::string(key)});
}
} // namespace glimmerpot
