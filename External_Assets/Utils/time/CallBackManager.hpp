#pragma once

#include "External_Assets/Utils/time/TimeoutEngine.hpp"
#include "platform/core/Signal.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"

namespace glimmerpot
{
/// Runs actions later, in game time. An action ends with its owner (`nullptr` for none), and is named among that
/// owner's actions by a key. Scheduling needs the component to exist; cancelling is always harmless.
class CallBackManager : public Component, public Singleton<CallBackManager>
{
public:
    using Action = std::function<void()>;

    /// Runs `callBack` after `delay` seconds, and `repeatTimes` more times. At equal times the newest runs first.
    static TimeoutElement AddCallBack(float delay, Lifetime owner, Action callBack, std::string_view key = {},
                                      int repeatTimes = 0);
    /// Cancels one pending run with that key: the one due last.
    static void RemoveCallBack(const Lifetime& owner, std::string_view key);
    static void RemoveCallBack(const TimeoutElement& timeoutElement);

    /// Runs `function` every frame. A key that is registered already stays as it is.
    static void AddUpdate(Lifetime owner, std::string_view key, Action function);
    /// The same, every `time` seconds.
    static void AddUpdate(Lifetime owner, std::string_view key, Action function, float time);
    static void RemoveUpdate(const Lifetime& owner, std::string_view key);

private:
    /// Holds either a per-frame listener or an interval's element.
    struct Registration
    {
        Lifetime owner;
        std::string key;
        ListenerId listener = 0;
        TimeoutElement interval;
    };

    void Update() override;

    /// Null when the key is taken.
    Registration* Register(const Lifetime& owner, std::string_view key);
    std::vector<Registration>::iterator FindRegistration(const Lifetime& owner, std::string_view key);

    Signal<> m_Update;
    TimeoutEngine m_TimeoutEngineUpdate;
    TimeoutEngine m_TimeoutEngineTimeOut;
    std::vector<Registration> m_UniqueActions;
};
} // namespace glimmerpot
