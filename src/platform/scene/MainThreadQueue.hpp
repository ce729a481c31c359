#pragma once

#include "platform/core/Object.hpp"

#include <functional>
#include <mutex>
#include <vector>

namespace glimmerpot
{
/// Hands actions from any thread to the start of the next frame, in order. It outlives every service.
class MainThreadQueue
{
public:
    /// For the main thread; other threads keep the reference that they were given.
    static MainThreadQueue& Current();

    /// The action is dropped if its owner is gone by then.
    void Post(Lifetime owner, std::function<void()> action);
    void RunPending();

private:
    std::mutex m_mutex;
    std::vector<std::pair<Lifetime, std::function<void()>>> m_pending;
};
} // namespace glimmerpot
