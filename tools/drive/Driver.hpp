#pragma once

#include "launch/LaunchOptions.hpp"
#include "platform/core/Signal.hpp"
#include "tools/drive/TemporaryDirectory.hpp"
#include "tools/drive/Vocabulary.hpp"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>

namespace glimmerpot
{
class Game;

/// Runs the real game on the virtual clock under a script (docs/driver.md).
class Driver
{
public:
    static constexpr double DEFAULT_PATIENCE = 30;

    enum class Ending
    {
        Orderly,
        /// Nothing more is saved.
        Killed
    };

    /// Takes each answer as one line of JSON.
    using Output = std::function<void(const std::string&)>;

    /// Launches the game, on a temporary data directory if the options name none.
    explicit Driver(LaunchOptions options, Output output = {});
    ~Driver();

    /// Throws what the command throws.
    void Run(std::string_view line);
    /// Stops when the game is ended, or at the first failure with a `DriverError` that names the line.
    void RunScript(std::istream& script, std::string_view scriptName);
    void RunScript(std::string_view script);

    void Launch();
    /// The virtual clock is kept in the data directory, so that it goes on from here at the next launch.
    void End(Ending ending);

    /// One frame. Once the game has quit by itself this does nothing.
    void Step();
    void Wait(double seconds);
    /// Runs until the condition holds; false if it still does not after `seconds`.
    bool WaitFor(const std::function<bool()>& condition, double seconds = DEFAULT_PATIENCE);

    /// "popups.0" as a JSON pointer.
    static nlohmann::json_pointer<std::string> PointerTo(std::string_view path);
    /// JSON; or a bare text, where it is no JSON or stands for a value like `model`, which is a text.
    static Answer ReadValue(const std::string& text, const Answer& model);

    Answer State();
    /// A part of the state by its path, such as "profile.PlayerLevel" or "popups.0"; null when there is none.
    Answer Query(std::string_view path);
    void Reply(const Answer& answer);

    Game& GetGame();
    const LaunchOptions& Options() const { return m_options; }
    /// The messages of the game's exception events, over all launches.
    const std::vector<std::string>& Errors() const { return m_errors; }

    /// After every frame that the driver runs.
    Signal<> SignalStepped;
    /// What the balance should be by the script's own books. Kept here so that it outlives a restart.
    std::int64_t BookedBalance = 0;

private:
    void ListenForErrors();

    std::optional<TemporaryDirectory> m_temporary;
    LaunchOptions m_options;
    Output m_output;
    std::vector<std::string> m_errors;
    std::unique_ptr<Game> m_game;
};
} // namespace glimmerpot
