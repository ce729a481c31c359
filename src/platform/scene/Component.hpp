#pragma once

#include "platform/core/Object.hpp"

namespace glimmerpot
{
class Attributes;
class Node;

/// A piece of behaviour or looks on a node, which owns it. Do no work in the constructor: use the hooks.
class Component : public Object
{
public:
    Node& GetNode() const { return *m_node; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return m_running; }

    /// Removes this component at the end of the frame. Harmless twice.
    void Destroy();
    bool IsBeingDestroyed() const { return m_doomed; }

protected:
    /// Reads the template's attributes. Every node of the template exists; no component of it is awake yet.
    virtual void Configure(const Attributes&) {}
    /// Once, at creation, active or not. In a template, children wake before their parents.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // These three reach inactive nodes too. An orderly quit sends `OnApplicationQuit` (settle what is owed) to all,
    // then `OnApplicationPause(true)` (save).
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class Node;
    friend class Scene;
    friend class TemplateBuilder;

    /// Every frame while running. Components that do not override it cost nothing after their first frame.
    virtual void Update() { m_updates = false; }

    void Wake();
    /// Brings the enable and disable hooks in line with the flags.
    void RefreshRunning();
    void Finish();

    Node* m_node = nullptr;
    int m_updateSlot = -1;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_running = false;
    bool m_started = false;
    bool m_updates = true;
    bool m_doomed = false;
};
} // namespace glimmerpot
