#pragma once

#include "External_Assets/Utils/time/TimeoutEngine.hpp"
#include "platform/core/Signal.hpp"

#include <string>
#include <vector>

namespace glimmerpot
{
/// A scheduler of per-frame and interval actions apart from the `CallBackManager`'s, for an owner that drives it with
/// `CoreUpdate` once a frame. As there, an action is named by its owner and a key, and one name is registered once.
class UpdateSingleton
{
public:
    using Action = std::function<void()>;

    /// Made on first use in a run.
    static UpdateSingleton& Instance();

    /// Runs `action` every frame. A name that is registered already stays as it is.
    void Add(Lifetime owner, std::string_view key, Action action);
    /// The same, every `time` seconds of game time.
    void Add(Lifetime owner, std::string_view key, Action action, float time);
    void Remove(const Lifetime& owner, std::string_view key);

    /// The per-frame actions in the order of their registration, then what the intervals have due.
    void CoreUpdate();

private:
    struct Registration
    {
        Lifetime owner;
        std::string key;
        ListenerId listener = 0;
        TimeoutElement interval;
    };

    /// Null when the name is taken.
    Registration* Register(const Lifetime& owner, std::string_view key);

    Signal<> m_update;
    TimeoutEngine m_timeoutEngine;
    std::vector<Registration> m_registrations;
};
} // namespace glimmerpot
