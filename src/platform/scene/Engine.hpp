#pragma once

#include "platform/core/RandomSource.hpp"
#include "platform/core/Signal.hpp"
#include "platform/scene/MainThreadQueue.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/TypeMap.hpp"

namespace glimmerpot
{
/// One run of the game: its scene, state and services. One exists at a time. The program makes it, provides the
/// services, fills the scene and calls `Step` sixty times for each second.
class Engine
{
public:
    explicit Engine(std::uint64_t seed, Vec2 screenSize = {960, 540});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Tears down and saves nothing; an orderly quit calls `Shutdown` first.
    ~Engine();

    static Engine& Current();

    /// One frame: queued actions, input, components, tweens, destruction. Drawing is the host's business.
    void Step();

    void SetFocused(bool focused);
    void SetPaused(bool paused);
    void RequestQuit() { m_quitRequested = true; }
    bool IsQuitRequested() const { return m_quitRequested; }
    /// Lets every component settle, then save. Only the first call counts.
    void Shutdown();

    Vec2 ScreenSize() const { return m_screenSize; }
    void SetScreenSize(Vec2 size) { m_screenSize = size; }

    Scene& GetScene() { return m_scene; }
    MainThreadQueue& GetQueue() { return m_queue; }
    RandomSource& GetRandom() { return m_random; }
    TypeMap& GetState() { return m_state; }
    TypeMap& GetServices() { return m_services; }

    /// Early in every frame, for what must tick without being a component.
    Signal<> SignalFrame;
    /// Last in every frame, once everything that the frame changes has changed.
    Signal<> SignalFrameEnd;

private:
    void Broadcast(const std::function<void(Component&)>& hook);

    MainThreadQueue m_queue;
    TypeMap m_services;
    TypeMap m_state;
    Scene m_scene;
    RandomSource m_random;
    Vec2 m_screenSize;
    bool m_focused = true;
    bool m_paused = false;
    bool m_quitRequested = false;
    bool m_shutDown = false;
};
} // namespace glimmerpot
