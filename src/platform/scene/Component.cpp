/*
 * Takes a component through its life: `Wake` once, `RefreshRunning` whenever a flag or the node's
 * activity may have changed, `Finish` at the end. Enable and disable hooks alternate, because they
 * run only when `m_running` flips.
 */
#include "platform/scene/Component.hpp"

#include "platform/scene/Node.hpp"
#include "platform/scene/Scene.hpp"

namespace glimmerpot
{
void Component::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    RefreshRunning();
}

void Component::Destroy()
{
    if (!std::exchange(m_doomed, true))
        Scene::Current().DestroyAtFrameEnd(*this);
}

void Component::Wake()
{
    Awake();
    m_awake = true;
}

void Component::RefreshRunning()
{
    const bool running = m_awake && m_enabled && m_node->IsActiveInHierarchy();
    if (running == m_running)
        return;
    // Set before the hooks, so that a hook which calls `SetEnabled` compares against the new
    // state.
    m_running = running;
    if (running)
    {
        Scene::Current().StartUpdating(*this);
        OnEnable();
    }
    else
    {
        Scene::Current().StopUpdating(*this);
        OnDisable();
    }
}

void Component::Finish()
{
    // With `m_awake` cleared, `RefreshRunning` stops a running component, so `OnDisable` comes
    // before `OnDestroy`. One that never woke gets neither.
    const bool wasAwake = std::exchange(m_awake, false);
    RefreshRunning();
    if (wasAwake)
        OnDestroy();
}
} // namespace glimmerpot
