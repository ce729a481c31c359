/*
 * Plays the game in real time: each round sleeps until the next step is due, takes in the window's
 * events, runs the steps that the pacer counts and draws at most once. `Quit` is called on both
 * ways out of the loop, the normal one and an exception.
 */
#include "launch/PlayerLoop.hpp"

#include "launch/Game.hpp"
#include "platform/host/clock/FramePacer.hpp"
#include "platform/host/window/SdlEvents.hpp"
#include "platform/host/window/SdlWindow.hpp"
#include "platform/host/window/WindowIcon.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Time.hpp"

#include <chrono>
#include <thread>

namespace glimmerpot
{
namespace
{
void RunFrame(Game& game, FramePacer& pacer)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(pacer.SecondsUntilNextStep(Time::Real())));
    Engine& engine = game.GetEngine();
    PumpEvents(*game.Window(), engine);
    // After a delay several steps may be due. A quit request drops those that remain.
    for (int steps = pacer.TakeSteps(Time::Real()); steps > 0 && !engine.IsQuitRequested(); --steps)
        engine.Step();
    if (!game.Window()->IsMinimised())
        game.Draw();
}
} // namespace

void RunPlayerLoop(Game& game)
{
    FramePacer pacer;
    WindowIcon icon(Sprite::Load("shell/icon"));
    try
    {
        while (!game.GetEngine().IsQuitRequested())
        {
            RunFrame(game, pacer);
            icon.ApplyWhenReady(*game.Window());
        }
    }
    catch (...)
    {
        game.Quit();
        throw;
    }
    game.Quit();
}
} // namespace glimmerpot
