#pragma once

#include "platform/scene/Node.hpp"

namespace glimmerpot
{
/// The tree of nodes, with the per-frame hooks of its components and the destruction at the end of the frame.
class Scene
{
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();
    /// Lies in the centre of the window, unscaled.
    Node& Root() const { return *m_root; }

    /// Starts the components that are new, then updates all, in the order in which they were enabled.
    void Update();
    void EndFrame();
    /// Destroys everything now.
    void Clear();

private:
    friend class Component;
    friend class Node;
    friend class TemplateBuilder;

    void StartUpdating(Component& component);
    void StopUpdating(Component& component);
    void DestroyAtFrameEnd(Node& node) { m_doomedNodes.emplace_back(node); }
    void DestroyAtFrameEnd(Component& component) { m_doomedComponents.emplace_back(component); }
    static void DestroyNow(Node& node);
    static void DestroyNow(Component& component);
    void CloseGaps();

    std::unique_ptr<Node> m_root;
    /// A component that stops leaves a null behind until the frame ends.
    std::vector<Component*> m_updating;
    bool m_hasGaps = false;
    std::vector<Handle<Node>> m_doomedNodes;
    std::vector<Handle<Component>> m_doomedComponents;
};
} // namespace glimmerpot
