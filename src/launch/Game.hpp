#pragma once

#include "launch/LaunchOptions.hpp"
#include "platform/scene/Engine.hpp"

namespace glimmerpot
{
class SdlWindow;

/// One run of the game with its host and services, assembled the same way for players, scripts and tests.
/// Destroying it without `Quit` saves nothing, as if the process had been killed.
class Game
{
public:
    /// @throws std::runtime_error with a message for the player.
    explicit Game(const LaunchOptions& options);
    ~Game();

    Engine& GetEngine() { return m_engine; }
    /// Null in a headless run.
    SdlWindow* Window() { return m_window.get(); }

    /// Draws the scene and shows it. Not for a headless run.
    void Draw();
    /// The orderly quit: settles what is owed and saves.
    void Quit();
    /// Why the disk refused what was to be saved last; empty when it took everything.
    std::string SaveRefusal() const;

private:
    void OpenForPlayer(const LaunchOptions& options);
    void OpenForScript(const LaunchOptions& options);
    void AttachRenderer();

    bool m_isForPlayer;
    /// Outlives the engine, whose renderer needs its context to the end.
    std::unique_ptr<SdlWindow> m_window;
    Engine m_engine;
};
} // namespace glimmerpot
