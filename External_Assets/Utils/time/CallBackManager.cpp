#include "External_Assets/Utils/time/CallBackManager.hpp"

#include "platform/scene/ComponentRegistry.hpp"

#include <algorithm>
#include <limits>

namespace glimmerpot
{
REGISTER_COMPONENT(CallBackManager);

TimeoutElement CallBackManager::AddCallBack(float delay, Lifetime owner, Action callBack, std::string_view key,
                                            int repeatTimes)
{
    return Instance().m_TimeoutEngineTimeOut.Add(delay, owner, std::move(callBack), key, repeatTimes);
}

void CallBackManager::RemoveCallBack(const Lifetime& owner, std::string_view key)
{
    if (CallBackManager* manager = Find())
        manager->m_TimeoutEngineTimeOut.Remove(owner, key);
}

void CallBackManager::RemoveCallBack(const TimeoutElement& timeoutElement)
{
    if (CallBackManager* manager = Find())
        manager->m_TimeoutEngineTimeOut.Remove(timeoutElement);
}

void CallBackManager::AddUpdate(Lifetime owner, std::string_view key, Action function)
{
    if (Registration* registration = Instance().Register(owner, key))
        registration->listener = Instance().m_Update.AddListener(owner, std::move(function));
}

void CallBackManager::AddUpdate(Lifetime owner, std::string_view key, Action function, float time)
{
    constexpr int WITHOUT_END = std::numeric_limits<int>::max();
    if (Registration* registration = Instance().Register(owner, key))
        registration->interval =
            Instance().m_TimeoutEngineUpdate.Add(time, owner, std::move(function), key, WITHOUT_END);
}

void CallBackManager::RemoveUpdate(const Lifetime& owner, std::string_view key)
{
    CallBackManager* manager = Find();
    if (!manager)
        return;
    const auto registration = manager->FindRegistration(owner, key);
    if (registration == manager->m_UniqueActions.end())
        return;
    manager->m_Update.RemoveListener(registration->listener);
    manager->m_TimeoutEngineUpdate.Remove(registration->interval);
    manager->m_UniqueActions.erase(registration);
}

void CallBackManager::Update()
{
    m_Update.Dispatch();
    m_TimeoutEngineUpdate.Update();
    m_TimeoutEngineTimeOut.Update();
}

CallBackManager::Registration* CallBackManager::Register(const Lifetime& owner, std::string_view key)
{
    std::erase_if(m_UniqueActions, [](const Registration& registration) { return registration.owner.HasEnded(); });
    if (FindRegistration(owner, key) != m_UniqueActions.end())
        return nullptr;
    return &m_UniqueActions.emplace_back(Registration{owner, std::string(key)});
}

std::vector<CallBackManager::Registration>::iterator CallBackManager::FindRegistration(const Lifetime& owner,
                                                                                       std::string_view key)
{
    return std::ranges::find_if(m_UniqueActions, [&](const Registration& registration) {
        return registration.owner == owner && registration.key == key;
    });
}
} // namespace glimmerpot
