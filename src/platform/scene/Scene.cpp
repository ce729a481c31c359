/*
 * Runs the per-frame hooks of components and the deferred destruction of nodes. Update walks
 * m_updating, where each component remembers its own slot; stopping one only nulls that slot, so
 * the indices hold while hooks run. EndFrame destroys what was doomed, and CloseGaps then packs
 * the list, so it must not be called from a hook inside Update.
 */
#include "platform/scene/Scene.hpp"

#include "platform/scene/Engine.hpp"

#include <algorithm>

namespace glimmerpot
{
Scene::Scene() : m_root(new Node("Scene")) {}

Scene& Scene::Current()
{
    return Engine::Current().GetScene();
}

void Scene::Update()
{
    // By index: what a start hook enables is started in this frame too.
    for (std::size_t i = 0; i < m_updating.size(); ++i)
        if (Component* component = m_updating[i]; component && !std::exchange(component->m_started, true))
            component->Start();

    // The count is taken first, so a component enabled by an update hook waits for the next frame,
    // where it is started before its first update.
    for (std::size_t i = 0, count = m_updating.size(); i < count; ++i)
        if (Component* component = m_updating[i])
        {
            component->Update();
            if (!component->m_updates)
                StopUpdating(*component);
        }
}

void Scene::EndFrame()
{
    // Hooks run by the destruction may doom more, so this repeats until both lists are empty. Each
    // list is swapped out before the walk because those hooks append to it.
    while (!m_doomedNodes.empty() || !m_doomedComponents.empty())
    {
        for (const auto& component : std::exchange(m_doomedComponents, {}))
            if (component)
                DestroyNow(*component);
        for (const auto& node : std::exchange(m_doomedNodes, {}))
            if (node)
                DestroyNow(*node);
    }
    CloseGaps();
}

void Scene::Clear()
{
    while (m_root->ChildCount() > 0 || !m_root->Components().empty())
    {
        // All hooks run while the whole tree still stands, so they may reach one another.
        for (Component* component : m_root->AllComponents())
            component->Finish();
        for (const auto& component : m_root->Components())
            component->Destroy();
        m_root->DestroyChildren();
        EndFrame();
    }
}

void Scene::StartUpdating(Component& component)
{
    if (!component.m_updates)
        return;
    component.m_updateSlot = static_cast<int>(m_updating.size());
    m_updating.push_back(&component);
}

void Scene::StopUpdating(Component& component)
{
    if (component.m_updateSlot < 0)
        return;
    m_updating[std::exchange(component.m_updateSlot, -1)] = nullptr;
    m_hasGaps = true;
}

void Scene::DestroyNow(Node& node)
{
    // A hook may add to the subtree, or rescue part of it by giving it another parent.
    for (bool anyAwake = true; std::exchange(anyAwake, false);)
        for (Component* component : node.AllComponents())
            if (component->m_awake && component->GetNode().IsUnder(node))
            {
                anyAwake = true;
                component->Finish();
            }
    // Dropping the returned pointer frees the subtree.
    node.Detach();
}

void Scene::DestroyNow(Component& component)
{
    component.Finish();
    component.GetNode().Remove(component);
}

void Scene::CloseGaps()
{
    if (!std::exchange(m_hasGaps, false))
        return;
    std::erase(m_updating, nullptr);
    // From {A, null, B}, B moves from slot 2 to 1; its stored slot must follow, or a later stop
    // would null the wrong entry.
    for (std::size_t i = 0; i < m_updating.size(); ++i)
        m_updating[i]->m_updateSlot = static_cast<int>(i);
}
} // namespace glimmerpot
