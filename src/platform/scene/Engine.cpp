/*
 * Owns one run of the game and gives the rest of the code access to its state, services and random
 * numbers through `Engine::Current`. `Step` advances every part in a fixed order, while focus,
 * pause and quit are broadcast to the components that are awake. Only one engine can exist, and a
 * second constructor call throws.
 */
#include "platform/scene/Engine.hpp"

#include "platform/scene/Input.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/Random.hpp"
#include "platform/scene/Services.hpp"
#include "platform/scene/Time.hpp"
#include "platform/tween/TweenPlayer.hpp"
#include "platform/ui/PointerRouter.hpp"

namespace glimmerpot
{
namespace
{
Engine* currentEngine = nullptr;
}

TypeMap& RunState()
{
    return Engine::Current().GetState();
}

TypeMap& Services::All()
{
    return Engine::Current().GetServices();
}

RandomSource& Random::Source()
{
    return Engine::Current().GetRandom();
}

Engine::Engine(std::uint64_t seed, Vec2 screenSize) : m_random(seed), m_screenSize(screenSize)
{
    if (currentEngine)
        throw std::logic_error("an engine is already running");
    currentEngine = this;
    // Needs `currentEngine` to be set, because `RunState` goes through `Current`.
    PerRun<PointerRouter>();
}

Engine::~Engine()
{
    // The scene goes first, while components can still reach state and services. State is cleared
    // again after the services to catch what was put there meanwhile. `currentEngine` stays set
    // until the end so that `Current` works throughout.
    m_scene.Clear();
    m_state.Clear();
    m_services.Clear();
    m_state.Clear();
    currentEngine = nullptr;
}

Engine& Engine::Current()
{
    if (!currentEngine)
        throw std::logic_error("no engine is running");
    return *currentEngine;
}

void Engine::Step()
{
    // Time moves first, so everything in the frame sees the same delta. Tweens run after the
    // components and have the last word on values that both set; destruction waits until both are
    // done.
    Time::Advance();
    m_queue.RunPending();
    SignalFrame.Dispatch();
    Input::Current().Deliver();
    m_scene.Update();
    TweenPlayer::Current().Update(Time::Delta());
    m_scene.EndFrame();
    SignalFrameEnd.Dispatch();
}

void Engine::SetFocused(bool focused)
{
    // `exchange` returns the old value, so repeating the same state sends nothing.
    if (focused != std::exchange(m_focused, focused))
        Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Engine::SetPaused(bool paused)
{
    if (paused != std::exchange(m_paused, paused))
        Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::Shutdown()
{
    if (std::exchange(m_shutDown, true))
        return;
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
    // A second pass, so every component has settled before the first one saves. It is sent even if
    // the game is already paused.
    Broadcast([](Component& component) { component.OnApplicationPause(true); });
}

void Engine::Broadcast(const std::function<void(Component&)>& hook)
{
    for (Component* component : m_scene.Root().GetComponentsInChildren<Component>())
        if (component->m_awake)
            hook(*component);
}
} // namespace glimmerpot
