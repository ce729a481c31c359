#pragma once

#include "External_Assets/Utils/time/TimeManager.hpp"
#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// Mirrors the named timers in two lists, to look at in a debugger.
class TimerManazerView : public Component
{
public:
    std::vector<TimerInfoVO> ExpiredItems;
    std::vector<TimerInfoVO> RunningItems;

private:
    void Start() override
    {
        TimeManager::Instance()->SignalTimeManagerChanged.AddListener(this, [this] { Mirror(); });
        Mirror();
    }

    void Mirror()
    {
        ExpiredItems = TimeManager::Instance()->GetExpiredIds();
        RunningItems = TimeManager::Instance()->GetRunningIds();
    }
};
} // namespace glimmerpot
