/*
 * Collects actions under a mutex and runs them later on the thread that calls `RunPending`.
 */
#include "platform/scene/MainThreadQueue.hpp"

#include "platform/scene/Engine.hpp"

namespace glimmerpot
{
MainThreadQueue& MainThreadQueue::Current()
{
    return Engine::Current().GetQueue();
}

void MainThreadQueue::Post(Lifetime owner, std::function<void()> action)
{
    const std::scoped_lock lock(m_mutex);
    m_pending.emplace_back(std::move(owner), std::move(action));
}

void MainThreadQueue::RunPending()
{
    std::unique_lock lock(m_mutex);
    // Takes the whole list under the lock but runs it unlocked. An action may therefore post
    // another without a deadlock; that one waits for the next call.
    const auto due = std::exchange(m_pending, {});
    lock.unlock();
    // Owners are checked one by one, since an earlier action may have ended a later one's owner.
    for (const auto& [owner, action] : due)
        if (!owner.HasEnded())
            action();
}
} // namespace glimmerpot
