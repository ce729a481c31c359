#pragma once

#include "External_Assets/Utils/time/TimeoutEngine.hpp"
#include "platform/scene/PerRun.hpp"

namespace glimmerpot
{
/// A timeout list apart from the `CallBackManager`'s, for an owner that drives it itself.
class TimeoutSingleton
{
public:
    TimeoutSingleton() = delete;

    /// The action to call once a frame.
    static std::function<void()> XUpdateFunction()
    {
        return [] { PerRun<TimeoutEngine>().Update(); };
    }

    static TimeoutElement Add(float delay, Lifetime owner, std::function<void()> callBack, int repeatTimes = 0)
    {
        return PerRun<TimeoutEngine>().Add(delay, owner, std::move(callBack), {}, repeatTimes);
    }

    static void Remove(const TimeoutElement& timeoutElement) { PerRun<TimeoutEngine>().Remove(timeoutElement); }
};
} // namespace glimmerpot
