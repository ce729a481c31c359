#pragma once

#include "platform/core/Object.hpp"

#include <functional>
#include <vector>

namespace glimmerpot
{
/// Names one listener of one signal. Zero names none.
using ListenerId = unsigned;

/// An event with typed arguments. A listener ends with its owner. While the signal is dispatched, listeners may be
/// added (they hear the next dispatch) and removed (they are not called), and the signal itself may be destroyed.
template <class... Args>
class Signal
{
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { RemoveAllListeners(); }

    ListenerId AddListener(Lifetime owner, Listener listener) { return Add(owner, std::move(listener), false); }
    ListenerId AddOnce(Lifetime owner, Listener listener) { return Add(owner, std::move(listener), true); }

    void RemoveListener(ListenerId id)
    {
        RemoveIf([id](const Slot& slot) { return slot.id == id; });
    }

    /// Removes all that `owner` added.
    void RemoveListeners(Lifetime owner)
    {
        RemoveIf([&](const Slot& slot) { return slot.owner == owner; });
    }

    void RemoveAllListeners()
    {
        RemoveIf([](const Slot&) { return true; });
    }

    bool HasListener(Lifetime owner) const
    {
        for (const auto& slot : m_slots)
            if (slot->owner == owner && !slot->IsSpent())
                return true;
        return false;
    }

    void Dispatch(Args... args)
    {
        for (const auto slots = m_slots; const auto& slot : slots)
        {
            if (slot->IsSpent())
                continue;
            slot->removed = slot->once;
            slot->listener(args...);
        }
    }

private:
    struct Slot
    {
        ListenerId id = 0;
        Lifetime owner;
        Listener listener;
        bool once = false;
        bool removed = false;

        bool IsSpent() const { return removed || owner.HasEnded(); }
    };

    ListenerId Add(const Lifetime& owner, Listener listener, bool once)
    {
        RemoveIf([](const Slot& slot) { return slot.IsSpent(); });
        m_slots.push_back(std::make_shared<Slot>(Slot{++m_lastId, owner, std::move(listener), once}));
        return m_lastId;
    }

    template <class Predicate>
    void RemoveIf(Predicate matches)
    {
        std::erase_if(m_slots, [&](const auto& slot) { return slot->removed = slot->removed || matches(*slot); });
    }

    std::vector<std::shared_ptr<Slot>> m_slots;
    ListenerId m_lastId = 0;
};
} // namespace glimmerpot
